// picturegen: draws the whole picture set with QPainter and writes it into resources/.
//
//   picturegen <resources-dir> [--sheet <contact-sheet.png>]
//
// The same program on the same machine writes the same bytes every time.
#include "balloons.h"
#include "picture_set.h"
#include "sheets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

namespace {

// Creates missing parent folders first, so "pictures/..." can be written under a fresh resources
// directory; a failed write prints the writer's reason and returns false instead of stopping the
// run.
bool writePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    writer.setQuality(0); // for PNG: the strongest compression
    if (!writer.write(image)) {
        std::fprintf(stderr, "picturegen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Lists every picture path in set order under prefix "/", relative to the qrc file, which main
// puts in the same directory as the pictures. Returns false only if the file cannot be opened,
// printing nothing.
bool writeQrc(const QList<picturegen::Picture> &set, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<!-- Written by tools/picturegen; run scripts/make-pictures to redraw. -->\n";
    out << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const auto &picture : set)
        out << "        <file>" << picture.path << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is built, since the platform plugin is chosen then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: picturegen <resources-dir> [--sheet <file.png>]\n");
        return 2;
    }
    const QString outDir = args.at(1);
    QString sheetPath;
    // Index 0 is the program name, and a trailing "--sheet" with no value is ignored.
    const qsizetype sheetArg = args.indexOf(QStringLiteral("--sheet"));
    if (sheetArg > 0 && sheetArg + 1 < args.size())
        sheetPath = args.at(sheetArg + 1);

    if (!picturegen::loadBalloonFont()) {
        std::fprintf(stderr, "picturegen: the Misaki Gothic font is missing (scripts/setup-deps installs it)\n");
        return 1;
    }
    const QList<picturegen::Picture> set = picturegen::buildPictureSet();
    bool ok = true;
    for (const auto &picture : set)
        ok = writePng(picture.image, outDir + u'/' + picture.path) && ok;
    ok = writeQrc(set, outDir + QStringLiteral("/pomku.qrc")) && ok;

    if (!sheetPath.isEmpty()) {
        ok = writePng(picturegen::contactSheet(set), sheetPath) && ok;
        // Drops the last four characters: "out/sheet.png" gives "out/sheet-frames.png" and
        // "out/sheet-walk.png".
        const QString base = sheetPath.chopped(4);
        ok = writePng(picturegen::compositionSheet(set), base + QStringLiteral("-frames.png")) && ok;
        ok = writePng(picturegen::walkSheet(set), base + QStringLiteral("-walk.png")) && ok;
    }
    std::printf("picturegen: %lld pictures written to %s\n", static_cast<long long>(set.size()),
                qPrintable(outDir));
    // Exit status 2 means usage; 1 means a missing font or any failed write.
    return ok ? 0 : 1;
}
