/*
 * Builds the about box and the keyboard-shortcut window and returns them without showing them. The
 * shortcut window turns a fixed list of rows into an HTML table and takes its height from the
 * laid-out result, while the about box stacks a banner, a description, two information rows and
 * the buttons. Palette colours are written into the HTML and style sheets as text during building,
 * so those parts do not follow a later palette change. The widgets are made with plain new and end
 * up owned by the dialog through its layouts.
 */
#include "ui/about/about_dialogs.h"

#include "ui/common/contrast.h"
#include "ui/common/main_window_texts.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/settings/config.h"

#include <algorithm>
#include <cmath>

namespace tavrino {
namespace {

// HexRgb leaves out the alpha channel, so a translucent colour comes out opaque. Red 255, green
// 128, blue 0 gives #ff8000.
QString hex(const QPalette& palette, QPalette::ColorRole role)
{
    return palette.color(role).name(QColor::HexRgb).toLower();
}

// The returned layout has no parent, so the caller must add it to another layout, which takes
// ownership. The labels get a parent widget once that chain is attached to the dialog.
QHBoxLayout* info_row(const QString& caption, const QString& value, const QPalette& palette)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The caption is rich text for its bold tag and has to be escaped. The value is plain text and
    // is shown literally.
    auto* caption_label = new QLabel(QStringLiteral("<b>%1</b>").arg(caption.toHtmlEscaped()));
    caption_label->setTextFormat(Qt::RichText);
    caption_label->setFixedWidth(100);
    caption_label->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(hex(palette, QPalette::PlaceholderText)));
    auto* value_label = new QLabel(value);
    value_label->setTextFormat(Qt::PlainText);
    value_label->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(hex(palette, QPalette::Text)));
    row->addWidget(caption_label);
    row->addWidget(value_label);
    row->addStretch();
    return row;
}

} // namespace

// This list only describes the shortcuts and binds no keys, so a key that changes elsewhere must
// be changed here too. Texts are looked up anew on each call.
std::vector<ShortcutRow> shortcut_rows()
{
    return {
        {QStringLiteral("Ctrl+S"), MainWindowTexts::tr("Quick Save current layout")},
        {QStringLiteral("Ctrl+M"), MainWindowTexts::tr("Open") + QStringLiteral(" Backup Manager")},
        {QStringLiteral("Ctrl+H"), MainWindowTexts::tr("Show/Hide Desktop Icons")},
        {QStringLiteral("Ctrl+,"), MainWindowTexts::tr("Open Settings menu")},
        {QStringLiteral("F1"), MainWindowTexts::tr("Open Online User Manual")},
        {QStringLiteral("Ctrl+Q"), MainWindowTexts::tr("Exit Application")},
    };
}

// Joins heading, header row, one row per shortcut and footnote into one string. Texts are escaped
// on the way in, so an ampersand or angle bracket in a translation cannot break the markup.
QString shortcuts_html(const QPalette& palette)
{
    const QString header_bg = hex(palette, QPalette::Dark);
    // BrightText is meant to read on Dark, but not every palette keeps to that
    // (red on mid grey): then black or white.
    const QString header_fg = readable_on(palette.color(QPalette::Dark), palette.color(QPalette::BrightText)).name();
    const QString border = hex(palette, QPalette::Mid);
    const QString even = hex(palette, QPalette::AlternateBase);
    const QString odd = hex(palette, QPalette::Base);
    const QString text = hex(palette, QPalette::Text);
    const QString footnote = hex(palette, QPalette::PlaceholderText);
    // Ends in a semicolon because each cell appends its own colours to it.
    const QString cell = QStringLiteral("padding: 8px; border: 1px solid %1;").arg(border);

    QString html = QStringLiteral("<h2>%1</h2>").arg(MainWindowTexts::tr("Keyboard Shortcuts").toHtmlEscaped());
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"8\" "
                           "style=\"border-collapse: collapse; border: 1px solid %1;\">")
                .arg(border);
    html += QStringLiteral("<tr style=\"background-color: %1; color: %2;\">").arg(header_bg, header_fg);
    // Passing several strings to one arg call fills the places in a single pass, so a percent sign
    // and digit inside a title are not taken for another place.
    for (const QString& title : {MainWindowTexts::tr("Shortcut"), MainWindowTexts::tr("Action")})
        html += QStringLiteral("<th align=\"left\" style=\"%1 background-color: %2; color: %3;\">%4</th>")
                    .arg(cell, header_bg, header_fg, title.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    const auto rows = shortcut_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString background = i % 2 == 0 ? odd : even;  // rows 1, 3, 5 on the odd-row colour
        html += QStringLiteral("<tr style=\"background-color: %1; color: %2;\">").arg(background, text);
        html += QStringLiteral("<td style=\"%1 background-color: %2; color: %3;\"><b>%4</b></td>")
                    .arg(cell, background, text, rows[i].key.toHtmlEscaped());
        html += QStringLiteral("<td style=\"%1 background-color: %2; color: %3;\">%4</td>")
                    .arg(cell, background, text, rows[i].action.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><br><p style=\"color: %1; font-size: 11px;\">%2</p>")
                .arg(footnote, MainWindowTexts::tr("Tip: Hover over buttons to see additional shortcuts in tooltips.").toHtmlEscaped());
    return html;
}

std::unique_ptr<QDialog> make_about_dialog(QWidget& window, const std::function<void()>& open_donation_page,
                                           const QString& desktop)
{
    // The parent window would also delete the dialog, so the returned pointer must be destroyed or
    // released before the window is.
    auto dialog = std::make_unique<QDialog>(&window);
    QDialog* box = dialog.get();
    box->setWindowTitle(MainWindowTexts::tr("About") + QStringLiteral(" — Tavrino"));
    box->setFixedSize(420, 340);
    const QPalette palette = window.palette();

    auto* root = new QVBoxLayout(box);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("aboutBanner"));
    // A style sheet without a selector reaches the child widgets too, which is why the labels in
    // the banner set a transparent background.
    banner->setStyleSheet(QStringLiteral("background: #0078D7;"));
    banner->setAttribute(Qt::WA_StyledBackground, true);
    banner->setFixedHeight(90);
    auto* banner_row = new QHBoxLayout(banner);
    banner_row->setContentsMargins(24, 0, 24, 0);
    banner_row->setSpacing(16);
    auto* icon_label = new QLabel;
    icon_label->setObjectName(QStringLiteral("aboutIcon"));
    icon_label->setStyleSheet(QStringLiteral("background: transparent;"));
    const QPixmap icon(resource_path(QStringLiteral("icon.png")));
    // If the picture cannot be loaded, the label stays empty and the banner still shows. Otherwise
    // it is fitted into 52 by 52 without distortion: 256 by 128 becomes 52 by 26.
    if (!icon.isNull())
        icon_label->setPixmap(icon.scaled(52, 52, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    banner_row->addWidget(icon_label);
    auto* name_column = new QVBoxLayout;
    name_column->setSpacing(2);
    auto* name = new QLabel(QStringLiteral("Tavrino"));
    name->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; color: #ffffff; background: transparent;"));
    name_column->addWidget(name);
    banner_row->addLayout(name_column);
    banner_row->addStretch();
    root->addWidget(banner);

    auto* body = new QVBoxLayout;
    body->setSpacing(14);
    body->setContentsMargins(24, 20, 24, 16);
    // An empty name, which is the default argument, gets the Windows wording. Any other name is
    // put into the second text.
    const bool windows = desktop.isEmpty() || desktop == QLatin1String("Windows Explorer");
    auto* description = new QLabel(
        windows ? MainWindowTexts::tr("A simple yet powerful tool to save and restore Windows desktop icon positions.")
                : MainWindowTexts::tr("A simple yet powerful tool to save and restore desktop icon positions, here on %1.")
                      .arg(desktop));
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setStyleSheet(QStringLiteral("font-size: 13px;"));
    body->addWidget(description);
    auto* info = new QVBoxLayout;
    info->setSpacing(6);
    info->addLayout(info_row(MainWindowTexts::tr("Version:"), Config::VERSION(), palette));
    info->addLayout(info_row(MainWindowTexts::tr("Development:"), QString::fromUtf8(MAKER_NAME), palette));
    body->addLayout(info);
    body->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto* kofi = new QPushButton(MainWindowTexts::tr("Support on Ko-fi"));
    kofi->setObjectName(QStringLiteral("aboutKofiButton"));
    kofi->setStyleSheet(QStringLiteral(
        "QPushButton { background: #FF5E5B; color: white; border: none; border-radius: 4px; padding: 7px 16px; "
        "font-size: 12px; font-weight: bold; }QPushButton:hover { background: #E54542; }"));
    // The function is captured by copy, because the reference parameter may be gone by the time of
    // a click. It is empty by default, and calling an empty function would throw.
    QObject::connect(kofi, &QPushButton::clicked, box, [open_donation_page] {
        if (open_donation_page)
            open_donation_page();
    });
    auto* close = new QPushButton(MainWindowTexts::tr("Close"));
    close->setMinimumHeight(32);
    QObject::connect(close, &QPushButton::clicked, box, &QDialog::accept);
    buttons->addWidget(kofi);
    buttons->addStretch();
    buttons->addWidget(close);
    body->addLayout(buttons);
    // Here body is attached to the dialog, so the widgets collected in it get the dialog as parent
    // and are deleted with it.
    root->addLayout(body);
    return dialog;
}

std::unique_ptr<QDialog> make_shortcuts_dialog(QWidget& window)
{
    auto dialog = std::make_unique<QDialog>(&window);
    dialog->setWindowTitle(MainWindowTexts::tr("Keyboard Shortcuts"));
    dialog->setMinimumSize(Config::SHORTCUTS_DIALOG_MIN_WIDTH, Config::SHORTCUTS_DIALOG_MIN_HEIGHT);
    auto* layout = new QVBoxLayout(dialog.get());
    auto* view = new QTextEdit;
    view->setObjectName(QStringLiteral("shortcutsView"));
    view->setReadOnly(true);
    view->setHtml(shortcuts_html(window.palette()));
    layout->addWidget(view);
    auto* close = new QPushButton(MainWindowTexts::tr("Close"));
    QObject::connect(close, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    layout->addWidget(close);
    // Opens large enough for the whole table and its footnote (longer in some
    // languages), without a scroll bar; the minimum stays as small as before.
    constexpr int width = 560;
    QTextDocument* document = view->document();
    // Lays the text out at its width on screen: 560 less both side margins, taken as equal, both
    // frame edges and 8 to spare. With margins of 11 and a frame of 1 that is 560 - 22 - 2 - 8 =
    // 528. This must come before the height is read, since narrower text wraps into more lines.
    document->setTextWidth(width - 2 * layout->contentsMargins().left() - 2 * view->frameWidth() - 8);
    // Rounded up so that a fraction of a pixel does not bring a scroll bar: a height of 400.3 with
    // a frame of 1 gives 401 + 2 + 4 = 407.
    const int content = int(std::ceil(document->size().height())) + 2 * view->frameWidth() + 4;
    const int height = content + close->sizeHint().height() + layout->spacing() + layout->contentsMargins().top()
                       + layout->contentsMargins().bottom();
    // Content that needs more than 900 scrolls inside the view. std::clamp requires the configured
    // minimum to be no greater than 900.
    dialog->resize(width, std::clamp(height, Config::SHORTCUTS_DIALOG_MIN_HEIGHT, 900));
    return dialog;
}

} // namespace tavrino
