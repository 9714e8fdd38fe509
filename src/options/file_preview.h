#pragma once
// The preview pane beside the file dialog's list: what the selected file is and, for a
// WAV, a button that plays it.

#include "options/pickers.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace options {

class FilePreview : public QWidget {
    Q_OBJECT
public:
    explicit FilePreview(WavPlayer player, QWidget *parent = nullptr);
    void showFile(const QString &path);

private:
    WavPlayer m_player;
    QString m_path;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_details;
    QPushButton *m_play;
};

} // namespace options
