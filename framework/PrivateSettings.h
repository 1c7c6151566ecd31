#pragma once
// The user's settings (QSettings: $XDG_CONFIG_HOME/Morvane/Morvane.conf) are
// the user's alone, as everything else Morvane writes: the file 0600 in a
// folder 0700. Every setting is written through WriteSetting.
#include <QString>
#include <QVariant>

namespace morvane {

// Makes the settings' folder 0700 and their file 0600, tightening those
// there are. With `create`, makes them first when missing: the file empty,
// the folder and any folder missing above it 0700. False when they are not
// there (without `create`) or cannot be made so.
bool MakeSettingsPrivate(bool create);

// Sets `key` to `value`: the folder and the file are private before
// QSettings writes a byte, and checked again once it has written, since it
// puts a new file in the old one's place. False, with nothing written, when
// the settings cannot be kept private; false too when they cannot be written.
bool WriteSetting(const QString& key, const QVariant& value);

}  // namespace morvane
