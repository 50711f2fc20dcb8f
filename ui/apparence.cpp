#include "ui/apparence.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace nolvara {

QFont policeSegoe(int px) {
    QFont f;
    f.setFamilies({QStringLiteral("Segoe UI")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    return f;
}

QFont policeComic(int px) {
    QFont f;
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    return f;
}

void centrerSurEcran(QWidget* fenetre) {
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    // move() places the frame; its size is known once the window system has drawn one.
    const QRect zone = ecran->availableGeometry();
    const QSize cadre = fenetre->frameGeometry().size();
    fenetre->move(zone.x() + (zone.width() - cadre.width()) / 2,
                  zone.y() + (zone.height() - cadre.height()) / 2);
}

} // namespace nolvara
