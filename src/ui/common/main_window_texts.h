#pragma once
// The main window's texts, and those of the parts it composes (tray, auto-hide,
// preferences, about box), are translated in the context "MainWindow", the
// name translators know; MainWindowTexts::tr gives that context.
#include <QCoreApplication>

namespace tavrino {

struct MainWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace tavrino
