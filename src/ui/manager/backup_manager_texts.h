#pragma once
// The backup manager's texts are translated in the context
// "BackupManagerWindow", the name translators know, whatever C++ namespace
// the window lives in; BackupManagerTexts::tr gives that context.
#include <QCoreApplication>

namespace tavrino {

struct BackupManagerTexts {
    Q_DECLARE_TR_FUNCTIONS(BackupManagerWindow)
};

} // namespace tavrino
