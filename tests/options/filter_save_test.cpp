// OK on the junk filter page: rule lines that cannot mean what they seem are shown before
// anything is saved, and a filter text that cannot be written keeps the window open.

#include "option_fixture.h"

#include "platform/codepage.h"
#include "settings/list_files.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>

using namespace Qt::StringLiterals;

TEST_F(OptionWindowTest, RuleTyposAreShownBeforeSavingAndNoGoesBackToTheLine)
{
    const struct {
        QString typo;
        QString reasonPart; // a piece of the explanation the user reads
    } cases[] = {
        {u"[Subject]<JAP "_s, u"空白"_s},
        {u"[Subject]<jap"_s, u"大文字"_s},
        {u"[Subject]>''"_s, u"空っぽ"_s},
        {u"[From]>spam"_s, u"''で括って"_s},
        {u"[Subject] >'abc'"_s, u">か<が無い"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typo.toStdString());
        dialogs.shown.clear();
        auto w = openWindow();
        w->show();
        // Each typo is always the third line, after a comment line and a clean rule: the box says
        // "3行目", and the cursor's zero-based block number is 2.
        w->filter->filterbox->setPlainText(u"#rules\n[From]<JAP,[Attach]>\n"_s + c.typo + u"\n[Subject]>'未承認'"_s);
        // Answering No goes back to edit the line instead of saving.
        dialogs.answers = {platform::MsgResult::No};
        w->OkBt->click();

        ASSERT_EQ(dialogs.shown.size(), 1);
        const platform::MessageRequest &asked = dialogs.shown[0];
        EXPECT_EQ(asked.title, u"ポムク"_s);
        EXPECT_EQ(asked.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(asked.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(asked.defaultButton, 1) << "going back is the default";
        EXPECT_TRUE(asked.text.contains(u"3行目: "_s + c.typo)) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(c.reasonPart)) << asked.text.toStdString();

        // Back on the filter page, at the end of the doubtful line, nothing saved.
        EXPECT_NE(w->result(), QDialog::Accepted);
        EXPECT_FALSE(w->isHidden());
        // Page 2 is the filter page, where the doubtful line is.
        EXPECT_EQ(w->currentPage(), 2);
        EXPECT_FALSE(w->filter->isHidden());
        EXPECT_EQ(w->filter->filterbox->textCursor().blockNumber(), 2);
        EXPECT_TRUE(w->filter->filterbox->textCursor().atBlockEnd());
        // Neither the filter file nor the store file exists: nothing was saved.
        EXPECT_EQ(fileBytes(settings::kFilterFileName), QByteArray("<absent>"));
        EXPECT_FALSE(QFile::exists(settings::storeFilePath()));
    }
}

TEST_F(OptionWindowTest, RuleTyposAreSavedAsTheyStandWhenTheUserSaysSo)
{
    auto w = openWindow();
    // Both lines are doubtful; one box names both line numbers.
    w->filter->filterbox->setPlainText(u"[Subject]<jap\n[Subject]<JAP "_s);
    dialogs.answers = {platform::MsgResult::Yes};
    w->OkBt->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(u"1行目"_s));
    EXPECT_TRUE(dialogs.shown[0].text.contains(u"2行目"_s));
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // Yes saves the lines unchanged: joined by CRLF, with the trailing space kept.
    EXPECT_EQ(fileBytes(settings::kFilterFileName), QByteArray("[Subject]<jap\r\n[Subject]<JAP "));
}

TEST_F(OptionWindowTest, CleanRulesSaveWithoutAQuestion)
{
    auto w = openWindow();
    w->filter->Command4->click();
    // A pattern in double quotes and a quoted pattern with spaces pass without any question.
    w->filter->filterbox->appendPlainText(u"[Subject]>\"abc\",[From]>' sale '"_s);
    w->OkBt->click();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(OptionWindowTest, FilterFileThatCannotBeWrittenKeepsTheWindowAndTheText)
{
    // A file where the data folder should be: no write can succeed, even for root.
    const QString folder = settings::dataFolderPath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto w = openWindow();
    w->show();
    const QString rules = u"[Subject]>'当選'\n[From]>'lottery'"_s;
    w->filter->filterbox->setPlainText(rules);
    w->filter->exembox->setPlainText(u"boss@example.jp"_s);
    w->general->timerbox1->setText(u"7"_s);
    // OK is pressed from page 0, so landing on page 2 afterwards shows the failure moved the
    // window to the filter page.
    w->showPage(0);
    w->OkBt->click();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.shown[0].title, u"ポムク"_s);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(u"「ゴミメールフィルタ」に書き込めなかったぜ\r\n"_s))
        << dialogs.shown[0].text.toStdString();
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->currentPage(), 2);
    EXPECT_EQ(w->filter->filterbox->toPlainText(), rules);
    EXPECT_EQ(w->filter->exembox->toPlainText(), u"boss@example.jp"_s);
    // The general setting typed above is not stored either: a failed filter write stops all
    // saving.
    EXPECT_FALSE(QFile::exists(settings::storeFilePath())) << "nothing else is stored";

    // Once the folder can be made, the same OK saves everything.
    ASSERT_TRUE(QFile::remove(folder));
    w->OkBt->click();
    // Still one box: the second OK raised none.
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The filter text is written in code page 932 with CRLF line ends; the exempt address is
    // written as a single line with no line end.
    EXPECT_EQ(fileBytes(settings::kFilterFileName), platform::toAnsi(u"[Subject]>'当選'\r\n[From]>'lottery'"_s));
    EXPECT_EQ(fileBytes(settings::kExemptFileName), QByteArray("boss@example.jp"));
    // The store is read afresh from its file, so the check sees what was written to disk.
    settings::reloadStore();
    EXPECT_EQ(settings::readSetting(u"Checktimerval"_s), u"7"_s);
}

TEST_F(OptionWindowTest, ExemptFileThatCannotBeWrittenIsNamed)
{
    // A folder in place of the exempt file: the new file cannot replace it.
    ASSERT_TRUE(QDir().mkpath(settings::dataFilePath(settings::kExemptFileName) + u"/keep"_s));
    auto w = openWindow();
    w->filter->exembox->setPlainText(u"friend@example.jp"_s);
    w->OkBt->click();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(u"「免除メールアドレス」に書き込めなかったぜ\r\n"_s))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(settings::dataFilePath(settings::kExemptFileName)));
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->filter->exembox->toPlainText(), u"friend@example.jp"_s);
    EXPECT_FALSE(QFile::exists(settings::storeFilePath()));
}
