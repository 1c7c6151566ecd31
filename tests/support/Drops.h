#pragma once
// Files dropped on the main menu, as a file manager drops them.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <memory>
#include <vector>

#include "support/Harness.h"

namespace morvane::testing {

inline QMimeData* FilesData(const std::vector<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
    return data;
}

// Drags `urls` over the main menu and drops them; returns whether the window took the drag.
inline bool Drop(Harness& h, const std::vector<QUrl>& urls) {
    std::unique_ptr<QMimeData> data(FilesData(urls));
    ScreenWindow& menu = h.app->MainMenu();
    QDragEnterEvent enter(QPoint(320, 200), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(320, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &drop);
    return true;
}

}  // namespace morvane::testing
