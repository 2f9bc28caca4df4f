// Reading back what the chart wrote: pdfinfo's fields and a count of a colour's pixels.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace qel::test {

// The value of one "Field: value" line of pdfinfo about a file; empty when it cannot tell.
inline QString PdfInfoField(const QString& path, const QString& field) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return {};
    const QString text = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

inline int CountPixels(const QImage& image, QRgb color) {
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if ((rgb.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu))
                ++count;
    return count;
}

} // namespace qel::test
