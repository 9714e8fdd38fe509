/*
 * Qt's own file and colour dialogs set up for the options editor, and the three file requests its
 * "..." buttons use. The file dialog starts in the data folder, can hide everything but folders
 * and executables, and gains a preview pane fed by the current selection; the colour dialog starts
 * from black with its custom colours reset.
 */
#include "options/pickers.h"

#include "options/file_preview.h"
#include "settings/colour.h"
#include "settings/settings_store.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>
#include <QSortFilterProxyModel>

namespace options {
namespace {

// Folders and executable files only: what a mail program can be on this system.
class ProgramsOnlyFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        // Without a file-system model nothing is hidden.
        const auto *model = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!model)
            return true;
        const QFileInfo info = model->fileInfo(model->index(row, 0, parent));
        // Folders stay so the user can still move through the tree.
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

FileRequest wavFileRequest()
{
    return {QStringLiteral("WAVﾌｧｲﾙ"), QStringLiteral("*.wav"), QStringLiteral("WAVﾌｧｲﾙの選択")};
}

FileRequest accountWavFileRequest()
{
    return {QStringLiteral("ｱｶｳﾝﾄ別WAVﾌｧｲﾙ"), QStringLiteral("*.wav"), QStringLiteral("WAVﾌｧｲﾙの選択")};
}

FileRequest mailerRequest()
{
    // The pattern matches every name; the proxy filter of programsOnly does the narrowing, as
    // programs here have no extension.
    return {QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ"), QStringLiteral("*"), QStringLiteral("ﾒｰﾗｰの選択"), true};
}

QString QtFilePicker::pickFile(QWidget *owner, const FileRequest &request)
{
    QFileDialog dialog(owner, request.title, settings::dataFolderPath());
    dialog.setObjectName(QStringLiteral("pickFileDialog"));
    // Qt's own dialog is needed for the proxy model, the grid layout and the child view used
    // below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Example: "WAVﾌｧｲﾙ" and "*.wav" give the filter "WAVﾌｧｲﾙ (*.wav)".
    dialog.setNameFilter(request.description + QStringLiteral(" (") + request.pattern + u')');
    if (request.programsOnly)
        dialog.setProxyModel(new ProgramsOnlyFilter(&dialog));

    auto *preview = new FilePreview(m_player, &dialog);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        const int column = grid->columnCount();
        // The preview takes a new last column spanning all rows; with stretch 0 it does not widen.
        // If the layout is not a grid the preview is not placed.
        grid->addWidget(preview, 0, column, grid->rowCount(), 1);
        grid->setColumnStretch(column, 0);
    }
    // The preview follows each path the user highlights, before any choice is made.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &FilePreview::showFile);
    // The detail columns fit their contents, the name takes the rest.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog.resize(760, 420);

    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // An accepted dialog with no selection still yields an empty text.
    return dialog.selectedFiles().value(0);
}

qint32 QtColorPicker::pickColor(QWidget *owner)
{
    // Colours the user defined last time are not offered again.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    QColorDialog dialog(Qt::black, owner);
    dialog.setObjectName(QStringLiteral("pickColorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Converted to the stored 0x00BBGGRR form the callers expect.
    return settings::storedFromColor(dialog.selectedColor());
}

} // namespace options
