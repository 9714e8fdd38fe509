/*
 * Loads every mascot picture through a loader that is passed in and converts each one to the work
 * surface's format. It can also list the pictures that came back null. Array entries are named
 * base_index; fromResources supplies a loader that reads PNG files from the Qt resources.
 */
#include "mascot/mascot_pictures.h"

#include "mascot/work_surface.h"

#include <QStringList>

namespace mascot {
namespace {

template <size_t N>
void loadArray(std::array<QImage, N> &pictures, const QString &base,
               const std::function<QImage(const QString &)> &loader)
{
    for (size_t i = 0; i < N; ++i)
        pictures[i] = toSurfaceFormat(loader(QStringLiteral("%1_%2").arg(base).arg(i)));
}

template <size_t N>
void listMissing(QStringList &names, const std::array<QImage, N> &pictures, const QString &base)
{
    for (size_t i = 0; i < N; ++i)
        if (pictures[i].isNull() && !(base == QLatin1String("pic_zapo") && i == 7))
            names << QStringLiteral("%1_%2").arg(base).arg(i);
}

} // namespace

MascotPictures MascotPictures::load(const std::function<QImage(const QString &)> &loader)
{
    MascotPictures p;
    loadArray(p.pic_zapo, QStringLiteral("pic_zapo"), loader);
    // Slot 7 is cleared whatever the loader returned for it.
    p.pic_zapo[7] = QImage();
    loadArray(p.pic_zapo2, QStringLiteral("pic_zapo2"), loader);
    loadArray(p.pic_zapo3, QStringLiteral("pic_zapo3"), loader);
    p.pic_mail = toSurfaceFormat(loader(QStringLiteral("pic_mail")));
    loadArray(p.pic_wd, QStringLiteral("pic_wd"), loader);
    loadArray(p.pic_item, QStringLiteral("pic_item"), loader);
    return p;
}

MascotPictures MascotPictures::fromResources()
{
    return load([](const QString &name) { return QImage(QStringLiteral(":/pictures/%1.png").arg(name)); });
}

QStringList MascotPictures::missing() const
{
    QStringList names;
    listMissing(names, pic_zapo, QStringLiteral("pic_zapo"));
    listMissing(names, pic_zapo2, QStringLiteral("pic_zapo2"));
    listMissing(names, pic_zapo3, QStringLiteral("pic_zapo3"));
    if (pic_mail.isNull())
        names << QStringLiteral("pic_mail");
    listMissing(names, pic_wd, QStringLiteral("pic_wd"));
    listMissing(names, pic_item, QStringLiteral("pic_item"));
    return names;
}

} // namespace mascot
