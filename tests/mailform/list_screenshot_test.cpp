// The list as drawn: Japanese senders and subjects in the accounts' colours, a marked
// current row framed without losing its colours, and the clip whole at its own size. The
// picture is saved to the build folder (tests/mailform/list_current_row.png) to look at.
#include "mailform_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

// Bounding box of the pixels of `image` inside `area` that differ from `background`.
QRect inkBox(const QImage &image, const QRect &area, QRgb background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST_F(MailformTest, ScreenshotOfAMarkedCurrentRowWithAnAttachment)
{
    addAccount(1, QStringLiteral("仕事用"), 0x000080, 0xD8F0D8); // dark red on pale green
    addAccount(2, QStringLiteral("自宅"));                          // black on light cyan
    makeForm();
    engine.table.create(2);
    listMessages(1, 3);
    listMessages(2, 2);
    const char16_t *senders[] = {u"山田 太郎 <yamada@example.jp>", u"佐藤 花子 <hanako@example.jp>",
                                 u"経理部 <keiri-and-the-very-long-department-name@accounting.example.co.jp>",
                                 u"ﾎﾟﾑｸ通信 <news@example.jp>",
                                 u"母 <mama@example.ne.jp>"};
    const char16_t *subjects[] = {u"会議の資料について", u"明日のランチ（写真付き）", u"【至急】請求書の件",
                                  u"今月のお知らせ", u"週末の予定"};
    int n = 0;
    for (int a = 1; a <= 2; ++a)
        for (int m = 1; m <= engine.table.check(a).mailCount; ++m, ++n) {
            engine.table.entry(m, a).fromText = QString::fromUtf16(senders[n]);
            engine.table.entry(m, a).subjectText = QString::fromUtf16(subjects[n]);
        }
    engine.table.entry(2, 1).hasAttach = -1;
    engine.table.entry(2, 1).bodyText = QStringLiteral("本文");
    engine.table.entry(1, 2).hasAttach = -1;
    form->SetListHeader();
    form->FillMailList();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    mailform::MailGrid *grid = form->lvwMailBox();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 4)).center());
    ASSERT_EQ(grid->currentDesignRow(), 2);
    ASSERT_EQ(grid->cellText(2, 1), QStringLiteral("○"));

    const QString folder = qEnvironmentVariable("POMKU_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/tests/mailform");
    QDir().mkpath(folder);
    EXPECT_TRUE(form->grab().save(folder + QStringLiteral("/list_current_row.png")));

    const QImage shot = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb green = qRgb(0xD8, 0xF0, 0xD8);
    const QRgb frame = grid->palette().color(QPalette::Highlight).rgb();
    const QRect subject = grid->visualRect(grid->model()->index(1, 4));
    // The current row keeps its account's background; only its edge carries the frame.
    EXPECT_EQ(shot.pixel(subject.right() - 4, subject.center().y()), green);
    EXPECT_EQ(shot.pixel(subject.right() - 4, subject.top()), frame);
    EXPECT_EQ(shot.pixel(subject.right() - 4, subject.top() + 3), green);
    const QRect otherSubject = grid->visualRect(grid->model()->index(0, 4));
    EXPECT_EQ(shot.pixel(otherSubject.right() - 4, otherSubject.top()), green) << "other rows have no frame";
    // Without the keyboard focus the frame is grey: where the keys act is seen.
    form->OkBt()->setFocus();
    const QImage unfocused = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(unfocused.pixel(subject.right() - 4, subject.top()), frame);
    EXPECT_NE(unfocused.pixel(subject.right() - 4, subject.top()), green);
    grid->setFocus();
    // Its text stays in the account's colour: dark red ink, no highlighted-text white.
    int red = 0;
    for (int x = subject.left(); x < subject.right(); ++x)
        for (int y = subject.top() + 3; y < subject.bottom() - 2; ++y)
            red += shot.pixel(x, y) == qRgb(0x80, 0, 0);
    EXPECT_GT(red, 20);

    // The clip of row 4 (no frame there) is drawn whole at its own size, centred.
    const QImage clip = form->bound().toImage().convertToFormat(QImage::Format_ARGB32);
    QRect opaque;
    for (int y = 0; y < clip.height(); ++y)
        for (int x = 0; x < clip.width(); ++x)
            if (qAlpha(clip.pixel(x, y)) >= 128)
                opaque |= QRect(x, y, 1, 1);
    const QRect cell = grid->visualRect(grid->model()->index(3, 2));
    const QRect drawn = inkBox(shot, cell.adjusted(0, 0, -1, -1), qRgb(0x80, 0xFF, 0xFF));
    EXPECT_GE(drawn.width(), opaque.width());
    EXPECT_GE(drawn.height(), opaque.height());
    EXPECT_LE(drawn.width(), clip.width());
    EXPECT_LE(drawn.height(), clip.height());
    EXPECT_LE(qAbs(drawn.center().x() - cell.center().x()), 1);
    // And the marked current row shows its clip too.
    EXPECT_TRUE(inkBox(shot, grid->visualRect(grid->model()->index(1, 2)).adjusted(2, 2, -3, -3), green).isValid());
}
