#pragma once
// Pictures of a window in the light and the dark palette, for looking at
// it as its user will. Only when TAVRINO_SCREENSHOT_DIR names a directory;
// otherwise nothing happens. TAVRINO_SCREENSHOT_QM may name a catalogue to
// show the window translated.
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <memory>

namespace tavrino::test {

inline QPalette themed_palette(bool dark)
{
    struct Role {
        QPalette::ColorRole role;
        QRgb light;
        QRgb dark;
    };
    const Role roles[] = {
        {QPalette::Window, 0xF0F0F0, 0x2B2B2B},        {QPalette::WindowText, 0x000000, 0xF0F0F0},
        {QPalette::Base, 0xFFFFFF, 0x1E1E1E},          {QPalette::AlternateBase, 0xE8E8E8, 0x353535},
        {QPalette::ToolTipBase, 0xFFFFDC, 0x2B2B2B},   {QPalette::ToolTipText, 0x000000, 0xF0F0F0},
        {QPalette::Text, 0x000000, 0xF0F0F0},          {QPalette::Button, 0xE0E0E0, 0x3C3C3C},
        {QPalette::ButtonText, 0x000000, 0xF0F0F0},    {QPalette::BrightText, 0xFF0000, 0xFF6060},
        {QPalette::Link, 0x0078D7, 0x4EB0FF},          {QPalette::Highlight, 0x0078D7, 0x0078D7},
        {QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF}, {QPalette::Mid, 0xA0A0A0, 0x555555},
        {QPalette::Midlight, 0xD0D0D0, 0x454545},      {QPalette::Dark, 0x808080, 0x181818},
        {QPalette::Shadow, 0x606060, 0x0A0A0A},
    };
    QPalette palette = QApplication::style()->standardPalette();
    for (const Role& role : roles)
        palette.setColor(role.role, QColor::fromRgb(dark ? role.dark : role.light));
    // The themes leave PlaceholderText to the platform, whose light grey
    // would be near invisible on the dark palette: derive it from the text.
    QColor placeholder = palette.color(QPalette::Text);
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    return palette;
}

inline void save_screenshots(const QString& name, const std::function<std::unique_ptr<QWidget>()>& make)
{
    const QString directory = qEnvironmentVariable("TAVRINO_SCREENSHOT_DIR");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    const QPalette before = QApplication::palette();
    QTranslator translator;
    const QString catalogue = qEnvironmentVariable("TAVRINO_SCREENSHOT_QM");
    if (!catalogue.isEmpty() && translator.load(catalogue))
        QApplication::installTranslator(&translator);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const bool dark : {false, true}) {
        QApplication::setPalette(themed_palette(dark));
        const std::unique_ptr<QWidget> widget = make();
        widget->show();
        QApplication::processEvents();
        widget->grab().save(QDir(directory).filePath(name + (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"))));
    }
    QApplication::setPalette(before);
    QApplication::removeTranslator(&translator);
}

} // namespace tavrino::test
