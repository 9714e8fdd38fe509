#pragma once
// Every picture the mascot's windows use: the character's frames and pieces, the walk and
// gesture frames, the envelope, the balloons and the items.

#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace mascot {

struct MascotPictures {
    std::array<QImage, 15> pic_zapo;  // there is no pic_zapo(7)
    std::array<QImage, 8> pic_zapo2;
    std::array<QImage, 7> pic_zapo3;
    QImage pic_mail;
    std::array<QImage, 7> pic_wd;
    std::array<QImage, 12> pic_item;  // index = month - 1

    // Loads every picture by its name ("pic_zapo_0", "pic_wd_3", "pic_item_11", "pic_mail").
    static MascotPictures load(const std::function<QImage(const QString &name)> &loader);
    // The program's own pictures, from the resources (":/pictures/<name>.png").
    static MascotPictures fromResources();
    // Names of pictures the loader did not deliver.
    QStringList missing() const;
};

} // namespace mascot
