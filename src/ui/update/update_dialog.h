#pragma once
// "Check for Updates": the installed and the latest version, the outcome of
// comparing them, and a button to the release page. A check starts when the
// dialog is built; "Check Again" starts another once a result is in.
// Destroying the dialog aborts a running check and waits for its worker.
#include <QDialog>
#include <QPointer>

#include "ui/update/update_config.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavrino {

class UpdateCheckWorker;

class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget* parent = nullptr, UpdateCheckConfig config = UpdateCheckConfig::from_build());
    ~UpdateDialog() override;

private:
    void _start_check();
    void _on_success(const QString& remote);
    void _on_error(const QString& message);
    void _finish_check();
    void _show_status(const QString& symbol, const QString& text, const QString& style);
    void _open_releases_page();

    UpdateCheckConfig config_;
    QLabel* latest_label_ = nullptr;
    QLabel* status_label_ = nullptr;
    QProgressBar* busy_bar_ = nullptr;
    QPushButton* download_button_ = nullptr;
    QPushButton* check_again_button_ = nullptr;
    UpdateCheckWorker* worker_ = nullptr;
};

} // namespace tavrino
