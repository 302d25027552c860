#pragma once
// Takes the addresses the program opens through QDesktopServices, so tests
// never start a browser: QDesktopServices::setUrlHandler(scheme, &catcher, "open").
#include <QList>
#include <QObject>
#include <QUrl>

namespace tavrino::test {

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace tavrino::test
