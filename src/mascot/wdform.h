#pragma once
// wdform: the speech balloon. One shaped window showing one of seven balloon pictures, up and
// to the left of the mascot; hidden by unloading it.

#include "mascot/shaped_form.h"
#include "mascot/twips_scale.h"

#include <QImage>

#include <array>

namespace mascot {

class wdform : public ShapedForm {
    Q_OBJECT
public:
    wdform(const std::array<QImage, 7> &pic_wd, TwipsScale scale);

    // Balloon `no` (0..6) with its top-left corner at (x, y) twips. Placed before it is shown,
    // so it never appears anywhere else; a balloon already up is replaced in place.
    void ShowHuki(int no, int x, int y);
    // A balloon of words drawn now, its top-left corner at (x, y) twips, in the same window.
    void ShowWords(const QString &text, int x, int y);
    // The width in twips of the balloon ShowWords would show for `text`.
    int wordsWidthTwips(const QString &text) const;
    // The balloon shown (kWords for words), or -1 when the form is unloaded.
    static constexpr int kWords = 7;
    int balloonNo() const { return isLoaded() ? m_no : -1; }
    QString words() const { return balloonNo() == kWords ? m_words : QString(); }

Q_SIGNALS:
    // A click on the balloon (the user has read it).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showPicture(const QImage &picture, int x, int y);

    const std::array<QImage, 7> &m_pictures;
    QImage m_wordsPicture;
    QString m_words;
    TwipsScale m_scale;
    int m_no = -1;
};

} // namespace mascot
