/*
 * Shows a preview pane with a bold caption, icon, name, details and a play button stacked in a
 * fixed 170-pixel column. showFile resets the pane each time and then fills it from QFileInfo. For
 * a file that readWavInfo can parse, it adds the format line, remembers the path and shows the
 * play button. Because m_path is only set for such WAV files, the play handler does nothing for
 * any other selection. The constructor ends by showing the empty state.
 */
#include "options/file_preview.h"

#include "options/wav_info.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace options {
namespace {

QString channelText(int channels)
{
    // One channel reads as mono, two as stereo, and any other count is written out as a number.
    if (channels == 1)
        return QStringLiteral("モノラル");
    if (channels == 2)
        return QStringLiteral("ステレオ");
    return QStringLiteral("%1 チャンネル").arg(channels);
}

QString wavDetails(const WavInfo &wav)
{
    QString text = QStringLiteral("%1 Hz  %2 bit  %3\n")
                       .arg(wav.sampleRate)
                       .arg(wav.bitsPerSample)
                       .arg(channelText(wav.channels));
    // The C locale always gives a '.' decimal point with one decimal, so 12.34 seconds reads
    // "12.3".
    text += QStringLiteral("長さ: %1 秒").arg(QLocale::c().toString(wav.seconds, 'f', 1));
    return text;
}

} // namespace

FilePreview::FilePreview(WavPlayer player, QWidget *parent)
    : QWidget(parent), m_player(std::move(player)), m_icon(new QLabel(this)), m_name(new QLabel(this)),
      m_details(new QLabel(this)), m_play(new QPushButton(QStringLiteral("▶ 再生"), this))
{
    setObjectName(QStringLiteral("filePreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 0, 0);
    auto *caption = new QLabel(QStringLiteral("プレビュー"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setMinimumHeight(40);
    layout->addWidget(m_icon);
    m_name->setWordWrap(true);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_name);
    m_details->setWordWrap(true);
    layout->addWidget(m_details);
    m_play->setObjectName(QStringLiteral("playButton"));
    m_play->setAutoDefault(false);
    layout->addWidget(m_play);
    layout->addStretch(1);
    setFixedWidth(170);
    connect(m_play, &QPushButton::clicked, this, [this] {
        // Pressing play needs both a player to have been handed in and a remembered WAV path.
        if (m_player && !m_path.isEmpty())
            m_player(m_path);
    });
    showFile(QString());
}

void FilePreview::showFile(const QString &path)
{
    const QFileInfo info(path);
    // The path and button are cleared first, so a WAV chosen earlier never stays playable once a
    // different file is shown.
    m_path.clear();
    m_play->setVisible(false);
    // An empty path, a folder or a missing file all show the placeholder text.
    if (path.isEmpty() || !info.isFile()) {
        m_icon->clear();
        m_name->setText(QStringLiteral("ファイルを選ぶと\nここに表示されるぜ"));
        m_details->clear();
        return;
    }
    m_icon->setPixmap(QFileIconProvider().icon(info).pixmap(32, 32));
    m_name->setText(info.fileName());
    // The size is formatted with the Japanese locale's units.
    QString details = QLocale(QLocale::Japanese).formattedDataSize(info.size());
    if (const std::optional<WavInfo> wav = readWavInfo(path)) {
        details += u'\n' + wavDetails(*wav);
        m_path = path;
        // The button only appears when a player was given, even for a readable WAV.
        m_play->setVisible(bool(m_player));
    } else if (info.isExecutable()) {
        details += QStringLiteral("\n実行ファイル");
    }
    m_details->setText(details);
}

} // namespace options
