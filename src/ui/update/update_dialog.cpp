/*
 * Builds the widgets once and then takes them through one check after another. `_start_check` puts
 * them in the busy state and starts a new worker; its signal leads to `_on_success` or
 * `_on_error`, and both call `_finish_check` before they show the outcome. The widgets and the
 * worker pointer are the state these methods share, so the constructor starts the first check only
 * after the last widget exists. The slots with work of their own run inside `guarded`, which turns
 * a std::exception into a log line.
 */
#include "ui/update/update_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "ui/update/update_check_worker.h"
#include "ui/update/version_compare.h"
#include "core/logging/logging_config.h"

namespace tavrino {
namespace {

QLabel* bold_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* plain_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Version texts can come from the remote file; by default QLabel guesses the format and would
    // render markup found in them.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A slot that throws would end the program: report it in the log instead.
template <typename Function>
void guarded(const char* where, Function&& function)
{
    try {
        function();
    } catch (const std::exception& failure) {
        // Both markers are filled in one call, so a "%1" inside the failure's own text stays as it
        // is.
        get_logger().error(QStringLiteral("%1 failed: %2").arg(QLatin1String(where), QString::fromUtf8(failure.what())));
    }
}

} // namespace

UpdateDialog::UpdateDialog(QWidget* parent, UpdateCheckConfig config) : QDialog(parent), config_(std::move(config))
{
    setWindowTitle(QCoreApplication::translate("UpdateDialog", "Check for Updates"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(420);  // room for a failure text without a column of broken lines

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(28, 28, 28, 24);

    auto* installed_caption = bold_label(QCoreApplication::translate("UpdateDialog", "Installed version:"), this);
    auto* latest_caption = bold_label(QCoreApplication::translate("UpdateDialog", "Latest version:"), this);
    // Both versions start at the same column.
    const int caption_width = std::max(installed_caption->sizeHint().width(), latest_caption->sizeHint().width());
    // With size hints of 120 and 95 pixels, both captions become at least 120 wide.
    installed_caption->setMinimumWidth(caption_width);
    latest_caption->setMinimumWidth(caption_width);

    auto* installed_row = new QHBoxLayout;
    installed_row->addWidget(installed_caption);
    auto* installed_label = plain_label(config_.local_version, this);
    installed_label->setObjectName(QStringLiteral("installed_version_label"));
    installed_row->addWidget(installed_label);
    installed_row->addStretch();
    layout->addLayout(installed_row);

    auto* latest_row = new QHBoxLayout;
    latest_row->addWidget(latest_caption);
    latest_label_ = plain_label(QCoreApplication::translate("UpdateDialog", "Checking..."), this);
    latest_label_->setObjectName(QStringLiteral("latest_version_label"));
    latest_row->addWidget(latest_label_);
    latest_row->addStretch();
    layout->addLayout(latest_row);

    busy_bar_ = new QProgressBar(this);
    busy_bar_->setObjectName(QStringLiteral("busy_bar"));
    // A range from 0 to 0 makes the bar show endless movement; the worker reports no progress that
    // could fill it.
    busy_bar_->setRange(0, 0);
    busy_bar_->setFixedHeight(6);
    busy_bar_->setTextVisible(false);
    layout->addWidget(busy_bar_);

    status_label_ = new QLabel(this);
    status_label_->setObjectName(QStringLiteral("status_label"));
    // The status is built from coloured spans, so whatever text goes into this label has to be
    // HTML-escaped first.
    status_label_->setTextFormat(Qt::RichText);
    status_label_->setWordWrap(true);
    status_label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(status_label_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    download_button_ = new QPushButton(QCoreApplication::translate("UpdateDialog", "Download Update"), this);
    download_button_->setObjectName(QStringLiteral("download_button"));
    // Push buttons in a dialog are auto-default unless told otherwise. With that off here and on
    // "Check Again", Enter stays with the Close button.
    download_button_->setAutoDefault(false);
    // Only `_on_success` shows it, when the remote version is the newer one.
    download_button_->hide();
    connect(download_button_, &QPushButton::clicked, this, [this] { guarded("Opening the release page", [this] { _open_releases_page(); }); });
    buttons->addWidget(download_button_);
    check_again_button_ = new QPushButton(QCoreApplication::translate("UpdateDialog", "Check Again"), this);
    check_again_button_->setObjectName(QStringLiteral("check_again_button"));
    check_again_button_->setAutoDefault(false);
    connect(check_again_button_, &QPushButton::clicked, this, [this] { guarded("Starting an update check", [this] { _start_check(); }); });
    buttons->addWidget(check_again_button_);
    auto* close_button = new QPushButton(QCoreApplication::translate("UpdateDialog", "Close"), this);
    close_button->setObjectName(QStringLiteral("close_button"));
    close_button->setDefault(true);
    connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_button);
    layout->addLayout(buttons);

    _start_check();
}

UpdateDialog::~UpdateDialog()
{
    if (worker_) {
        // The worker is a child of the dialog, yet it goes here, while the dialog's members still
        // exist: QObject deletes children only after they are gone. Disconnecting first keeps a
        // late signal from reaching the dialog.
        worker_->disconnect(this);
        delete worker_;  // aborts the request and waits for the thread
    }
}

// Runs from the constructor and from "Check Again". That button stays disabled until
// `_finish_check`, so two checks cannot overlap.
void UpdateDialog::_start_check()
{
    latest_label_->setText(QCoreApplication::translate("UpdateDialog", "Checking..."));
    status_label_->clear();
    busy_bar_->show();
    download_button_->hide();
    check_again_button_->setEnabled(false);

    delete worker_;  // the previous check has reported, so its thread is ending
    worker_ = new UpdateCheckWorker(config_.version_url, config_.transfer_timeout_ms, this);
    // Connected before `start()`, so that even a run that ends at once finds its receiver. With
    // `this` as the context the handlers run on the dialog's thread, where touching widgets is
    // allowed.
    connect(worker_, &UpdateCheckWorker::finished, this,
            [this](const QString& remote) { guarded("Showing the update check result", [&] { _on_success(remote); }); });
    connect(worker_, &UpdateCheckWorker::error, this,
            [this](const QString& message) { guarded("Showing the update check failure", [&] { _on_error(message); }); });
    worker_->start();
}

// Comes first in both result handlers, so the user can check again even when showing the result
// throws.
void UpdateDialog::_finish_check()
{
    busy_bar_->hide();
    check_again_button_->setEnabled(true);
}

// Only `text` is escaped. `symbol` and `style` go into the markup as they stand, so they have to
// be literals without HTML special characters.
void UpdateDialog::_show_status(const QString& symbol, const QString& text, const QString& style)
{
    status_label_->setText(QStringLiteral("<span style=\"%1\">%2%3</span>").arg(style, symbol, text.toHtmlEscaped()));
}

void UpdateDialog::_on_success(const QString& remote)
{
    _finish_check();
    latest_label_->setText(remote);
    // The installed version is the left operand, so a negative order means the remote one is
    // newer: 1.2 against 1.10 gives -1, because 2 is less than 10 as a number.
    const auto order = compare_versions(config_.local_version, remote);
    // One of the two is not plain dot-separated digits, for example 1.3-beta. The remote text
    // stays visible, but no download is offered.
    if (!order) {
        _show_status(QStringLiteral("✗ "), QCoreApplication::translate("UpdateDialog", "Could not parse version numbers."), QStringLiteral("color: #e57373;"));
    } else if (*order < 0) {
        _show_status(QStringLiteral("🔔 "), QCoreApplication::translate("UpdateDialog", "A new version is available!"),
                     QStringLiteral("color: #4CAF50; font-weight: bold;"));
        download_button_->show();
    } else if (*order == 0) {
        _show_status(QStringLiteral("✔ "), QCoreApplication::translate("UpdateDialog", "You are using the latest version."), QStringLiteral("color: #4CAF50;"));
    } else {
        // The installed version is ahead of the published one, such as 1.3 against 1.2.
        _show_status(QString(), QCoreApplication::translate("UpdateDialog", "You are using a pre-release version."), QStringLiteral("color: #aaa;"));
    }
}

void UpdateDialog::_on_error(const QString& message)
{
    _finish_check();
    latest_label_->setText(QCoreApplication::translate("UpdateDialog", "Unknown"));
    // Built here and not by `_show_status`, which would escape the line break between the heading
    // and the message.
    status_label_->setText(QStringLiteral("<span style=\"color: #e57373;\">✗ %1<br>%2</span>")
                               .arg(QCoreApplication::translate("UpdateDialog", "Could not check for updates:").toHtmlEscaped(), message.toHtmlEscaped()));
}

void UpdateDialog::_open_releases_page()
{
    // Calling an empty std::function throws, so a configuration without an opener makes the button
    // do nothing.
    if (config_.open_url)
        config_.open_url(config_.releases_url);
}

} // namespace tavrino
