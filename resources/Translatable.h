#pragma once
// Marks a text of the resources for lupdate, which gathers it into the
// translations under `scope`; the text itself is unchanged, and the window
// translates it where it shows it (QCoreApplication::translate(scope, text)).
// It is Qt's own definition, so that a file that sees both sees one macro.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

