/*
 * Makes the application icon through an icon engine that holds only file names and reads the
 * images into an inner QIcon the first time a drawing or size query needs them. Each engine method
 * forwards to that QIcon. clone copies only the names, so a copy loads its images on its own.
 */
#include "main/AppIcon.h"

#include <QIconEngine>

namespace {

class TDeferredIconEngine : public QIconEngine {
public:
    explicit TDeferredIconEngine(QStringList Files) : FFiles(std::move(Files)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State State) override {
        Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Icon().pixmap(Size, Mode, State);
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        return Icon().pixmap(Size, Scale, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return Icon().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return Icon().availableSizes(Mode, State);
    }
    // Answered from the file list, so asking whether the icon is null reads no image.
    bool isNull() override { return FFiles.isEmpty(); }
    QString key() const override { return QStringLiteral("KalvinorDeferred"); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(FFiles); }

private:
    const QIcon& Icon() {
        if (!FLoaded) {
            // Set before loading, so the files are added once even when none of them loads.
            FLoaded = true;
            for (const QString& File : FFiles)
                FIcon.addFile(File);
        }
        return FIcon;
    }

    QStringList FFiles;
    QIcon FIcon;
    bool FLoaded = false;
};

} // namespace

QIcon AppIcon() {
    // The SVG scales; the PNG serves where the SVG plug-in is missing.
    return QIcon(new TDeferredIconEngine(
        {QStringLiteral(":/icons/kalvinor.svg"), QStringLiteral(":/icons/kalvinor.png")}));
}
