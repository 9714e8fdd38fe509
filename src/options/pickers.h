#pragma once
// The file and colour pickers behind interfaces, so the windows can be tested with doubles.

#include <QString>

#include <functional>

class QWidget;

namespace options {

struct FileRequest {
    QString description; // the filter's name, "WAVﾌｧｲﾙ"
    QString pattern;     // "*.wav"
    QString title;       // the dialog's caption
    bool programsOnly = false; // list only executable files (Linux programs have no ".exe")
};

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The full path chosen, or an empty text when the user cancels (or the dialog fails).
    virtual QString pickFile(QWidget *owner, const FileRequest &request) = 0;
};

// The requests of the options editor's "..." buttons.
FileRequest wavFileRequest();
FileRequest accountWavFileRequest();
FileRequest mailerRequest();

class ColorPicker {
public:
    virtual ~ColorPicker() = default;
    // The colour chosen as 0x00BBGGRR, or -1 when the user cancels.
    virtual qint32 pickColor(QWidget *owner) = 0;
};

// Plays a sound file for the preview pane (returns at once).
using WavPlayer = std::function<void(const QString &path)>;

// QFileDialog (Qt's own, not the desktop's) starting in the data folder, with a preview
// pane that can play the selected WAV.
class QtFilePicker : public FilePicker {
public:
    explicit QtFilePicker(WavPlayer player) : m_player(std::move(player)) {}
    QString pickFile(QWidget *owner, const FileRequest &request) override;

private:
    WavPlayer m_player;
};

// QColorDialog with its 16 custom colours black again at every call.
class QtColorPicker : public ColorPicker {
public:
    qint32 pickColor(QWidget *owner) override;
};

} // namespace options
