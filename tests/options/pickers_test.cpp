/*
 * Tests the helpers behind the options window: the hot key entry list, the WAV header reader, the
 * play preview, and the Qt file and colour pickers. PickerTest writes its test files into the
 * temporary data folder. Each dialog test starts a zero-delay timer before the modal call. The
 * timer fires inside the dialog's own event loop, inspects the active modal widget and then closes
 * it.
 */
#include "option_fixture.h"
#include "wav_bytes.h"

#include "options/file_preview.h"
#include "options/hotkey_entries.h"
#include "options/pickers.h"
#include "options/wav_info.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

using namespace options;

namespace {

// oneSecondWav holds 16000 data bytes: 8000 samples a second, 2 bytes each, one channel, which
// gives exactly 1.0 s.
class PickerTest : public TempUserDirsTest {
protected:
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros need a void function. The
    // file is closed when f is destroyed at return.
    QString putFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = settings::dataFilePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // One second of 8 kHz 16-bit mono silence.
    QByteArray oneSecondWav() { return riffWave(chunk("fmt ", pcmFormat(1, 8000, 16)) + chunk("data", QByteArray(16000, 0))); }
};

TEST(HotKeyEntries, FiftyNineEntriesAndNoOffForExit)
{
    // The entries run Ctrl+A to Ctrl+Z as 65 to 90, then Ctrl+F1 to Ctrl+F16 as 112 to 127, then
    // Shift+F1 to Shift+F16 as 212 to 227, and end with "無し" as 0: 26+16+16+1 = 59.
    const QList<HotKeyEntry> entries = hotKeyEntries(0);
    ASSERT_EQ(entries.size(), 59);
    EXPECT_EQ(entries[0].text, QStringLiteral("Ctrl+A"));
    EXPECT_EQ(entries[0].number, 65);
    EXPECT_EQ(entries[25].text, QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(entries[25].number, 90);
    EXPECT_EQ(entries[26].text, QStringLiteral("Ctrl+F1 キー"));
    EXPECT_EQ(entries[26].number, 112);
    EXPECT_EQ(entries[41].text, QStringLiteral("Ctrl+F16 キー"));
    EXPECT_EQ(entries[41].number, 127);
    EXPECT_EQ(entries[42].text, QStringLiteral("Shift+F1 キー"));
    EXPECT_EQ(entries[42].number, 212);
    EXPECT_EQ(entries[57].text, QStringLiteral("Shift+F16 キー"));
    EXPECT_EQ(entries[57].number, 227);
    EXPECT_EQ(entries[58].text, QStringLiteral("無し"));
    EXPECT_EQ(entries[58].number, 0);
    // The exit slot's list drops the off entry, leaving 58 entries that end with Shift+F16.
    const QList<HotKeyEntry> exit = hotKeyEntries(kExitSlot);
    ASSERT_EQ(exit.size(), 58);
    EXPECT_EQ(exit.last().text, QStringLiteral("Shift+F16 キー"));
}

TEST_F(PickerTest, WavInfoFromTheHeader)
{
    struct Row {
        const char *what;
        QByteArray bytes;
        bool valid;
        double seconds;
    };
    // The "list chunk first" row shows that a chunk before fmt is skipped: 44100 bytes at 44100
    // Hz, 2 channels and 2 bytes a sample gives 44100/176400 = 0.25 s. For "data claims more", the
    // 4000 present bytes at 8000 one-byte samples a second give 0.5 s.
    const Row rows[] = {
        {"plain", oneSecondWav(), true, 1.0},
        {"list chunk first",
         riffWave(chunk("LIST", QByteArray("INFOabc")) + chunk("fmt ", pcmFormat(2, 44100, 16)) +
                  chunk("data", QByteArray(44100, 0))),
         true, 0.25},
        {"data claims more than the file", riffWave(chunk("fmt ", pcmFormat(1, 8000, 8)) + chunk("data", QByteArray(4000, 0), 80000)), true, 0.5},
        {"data before fmt", riffWave(chunk("data", QByteArray(10, 0)) + chunk("fmt ", pcmFormat(1, 8000, 8))), false, 0},
        {"not riff", QByteArray("MThd") + QByteArray(40, 0), false, 0},
        {"cut fmt", riffWave(QByteArray("fmt ") + QByteArray("\x10\0\0\0\x01\0", 6)), false, 0},
        {"empty", QByteArray(), false, 0},
    };
    for (const Row &row : rows) {
        const std::optional<WavInfo> info = readWavInfo(putFile(QStringLiteral("t.wav"), row.bytes));
        ASSERT_EQ(info.has_value(), row.valid) << row.what;
        if (info) {
            EXPECT_DOUBLE_EQ(info->seconds, row.seconds) << row.what;
        }
    }
    const std::optional<WavInfo> stereo = readWavInfo(putFile(QStringLiteral("s.wav"), rows[1].bytes));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->sampleRate, 44100);
    EXPECT_EQ(stereo->bitsPerSample, 16);
    // A missing file also gives no info.
    EXPECT_FALSE(readWavInfo(settings::dataFilePath(QStringLiteral("missing.wav"))));
}

TEST_F(PickerTest, PreviewPlaysTheSelectedWav)
{
    QStringList played;
    // The preview gets its play action as a callback, so the test records paths instead of playing
    // sound.
    FilePreview preview([&](const QString &path) { played.append(path); });
    auto *play = preview.findChild<QPushButton *>(QStringLiteral("playButton"));
    ASSERT_NE(play, nullptr);

    const QString wav = putFile(QStringLiteral("chime.wav"), oneSecondWav());
    preview.showFile(wav);
    EXPECT_FALSE(play->isHidden());
    play->click();
    EXPECT_EQ(played, QStringList{wav});

    preview.showFile(putFile(QStringLiteral("fake.wav"), QByteArray("not a sound")));
    // A .wav file without a valid header hides the play button, and so does an empty path.
    EXPECT_TRUE(play->isHidden());
    preview.showFile(QString());
    EXPECT_TRUE(play->isHidden());
    // Clicking the hidden button plays nothing, so the preview does not keep the last valid file.
    play->click();
    EXPECT_EQ(played.size(), 1);
}

TEST_F(PickerTest, FileDialogStartsInTheDataFolderAndReturnsTheChoice)
{
    const QString wav = putFile(QStringLiteral("chime.wav"), oneSecondWav());
    putFile(QStringLiteral("notes.txt"), "x");
    QtFilePicker picker([](const QString &) {});

    QString title;
    QStringList filters;
    QString folder;
    bool hasPreview = false;
    // The ASSERT inside the lambda returns from the lambda only, not from the test.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        hasPreview = dialog->findChild<FilePreview *>() != nullptr;
        dialog->selectFile(wav);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Accepting returns the selected path. The dialog opened in the data folder with one filter
    // and a FilePreview widget attached.
    EXPECT_EQ(picker.pickFile(nullptr, wavFileRequest()), wav);
    EXPECT_EQ(title, QStringLiteral("WAVﾌｧｲﾙの選択"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("WAVﾌｧｲﾙ (*.wav)")});
    EXPECT_EQ(folder, settings::dataFolderPath());
    EXPECT_TRUE(hasPreview);

    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // hasPreview is reused here to hold whether a proxy model is set, which the message ties
        // to filtering programs to executables.
        hasPreview = dialog->proxyModel() != nullptr;
        dialog->reject();
    });
    EXPECT_EQ(picker.pickFile(nullptr, mailerRequest()), QString());
    EXPECT_EQ(title, QStringLiteral("ﾒｰﾗｰの選択"));
    EXPECT_TRUE(hasPreview) << "programs are filtered to executables";
}

TEST_F(PickerTest, ColorDialogForgetsCustomColoursAndCancelGivesMinusOne)
{
    // A custom colour set before opening must not show up: every custom slot reads black inside
    // the dialog.
    QColorDialog::setCustomColor(3, Qt::red);
    QtColorPicker picker;
    QList<QColor> customSeen;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 16; ++i)
            customSeen.append(QColorDialog::customColor(i));
        // A colour defined during one opening is cleared again by the next opening, as the second
        // check shows.
        QColorDialog::setCustomColor(5, Qt::blue); // the user defines one
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    // The colour comes back with red in the low byte, so 0x11, 0x22, 0x33 gives 0x332211.
    EXPECT_EQ(picker.pickColor(nullptr), 0x332211);
    EXPECT_EQ(customSeen, QList<QColor>(16, QColor(Qt::black)));

    customSeen.clear();
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 16; ++i)
            customSeen.append(QColorDialog::customColor(i));
        dialog->reject();
    });
    // Rejecting the dialog returns -1.
    EXPECT_EQ(picker.pickColor(nullptr), -1);
    EXPECT_EQ(customSeen, QList<QColor>(16, QColor(Qt::black)));
}

} // namespace
