#pragma once
// Les images qu'une page PDF écrite par l'impression de Qt porte, rendues en images : ce que
// l'imprimante reçoit, pixel par pixel, sans lecteur de PDF. Chaque image est un objet
// « /Subtype /Image » (RVB ou gris, 8 bits par composante), compressé sans perte
// (« /FlateDecode ») ou en JPEG (« /DCTDecode ») ; sa longueur est écrite dans son
// dictionnaire ou dans un objet à part (« /Length 8 0 R »).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

struct ImagePdf {
    QImage image;    // nulle quand elle ne se décode pas
    QString filtre;  // « FlateDecode », « DCTDecode »…
};

namespace images_pdf_détail {

inline std::optional<qint64> Nombre(const QByteArray& dictionnaire, const char* clé)
{
    const QRegularExpression r(QStringLiteral("/%1\\s+(\\d+)(\\s+0\\s+R)?").arg(QLatin1String(clé)));
    const QRegularExpressionMatch m = r.match(QString::fromLatin1(dictionnaire));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong();
}

// La valeur de « /Length » : écrite telle quelle, ou dans l'objet qu'elle désigne.
inline std::optional<qint64> Longueur(const QByteArray& pdf, const QByteArray& dictionnaire)
{
    const QRegularExpression r(QStringLiteral("/Length\\s+(\\d+)(\\s+(\\d+)\\s+R)?"));
    const QRegularExpressionMatch m = r.match(QString::fromLatin1(dictionnaire));
    if (!m.hasMatch())
        return std::nullopt;
    if (m.captured(2).isEmpty())
        return m.captured(1).toLongLong();
    const QByteArray entête = "\n" + m.captured(1).toLatin1() + " 0 obj";
    const qsizetype objet = pdf.indexOf(entête);
    if (objet < 0)
        return std::nullopt;
    const QRegularExpression valeur(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch v =
        valeur.match(QString::fromLatin1(pdf.mid(objet + entête.size(), 32)));
    if (!v.hasMatch())
        return std::nullopt;
    return v.captured(1).toLongLong();
}

} // namespace images_pdf_détail

inline QList<ImagePdf> ImagesDuPdf(const QByteArray& pdf)
{
    using namespace images_pdf_détail;
    QList<ImagePdf> images;
    qsizetype pos = 0;
    while ((pos = pdf.indexOf("/Subtype /Image", pos)) >= 0) {
        const qsizetype début = pdf.lastIndexOf("<<", pos);
        qsizetype flux = pdf.indexOf("stream", pos);
        if (début < 0 || flux < 0)
            break;
        const QByteArray dictionnaire = pdf.mid(début, flux - début);
        pos = flux;
        flux += 6;
        if (pdf.mid(flux, 2) == "\r\n")
            flux += 2;
        else if (pdf.at(flux) == '\n')
            flux += 1;
        ImagePdf image;
        const QRegularExpressionMatch filtre =
            QRegularExpression(QStringLiteral("/Filter\\s*/(\\w+)")).match(QString::fromLatin1(dictionnaire));
        image.filtre = filtre.captured(1);
        const std::optional<qint64> largeur = Nombre(dictionnaire, "Width");
        const std::optional<qint64> hauteur = Nombre(dictionnaire, "Height");
        const std::optional<qint64> longueur = Longueur(pdf, dictionnaire);
        const bool gris = dictionnaire.contains("/DeviceGray");
        if (largeur && hauteur && longueur && Nombre(dictionnaire, "BitsPerComponent") == 8
            && flux + *longueur <= pdf.size()) {
            const QByteArray données = pdf.mid(flux, *longueur);
            if (image.filtre == QStringLiteral("DCTDecode")) {
                image.image.loadFromData(données, "JPEG");
            } else if (image.filtre == QStringLiteral("FlateDecode")) {
                const int composantes = gris ? 1 : 3;
                const qint64 taille = *largeur * *hauteur * composantes;
                QByteArray avecTaille(4, '\0');
                avecTaille[0] = char((taille >> 24) & 0xFF);
                avecTaille[1] = char((taille >> 16) & 0xFF);
                avecTaille[2] = char((taille >> 8) & 0xFF);
                avecTaille[3] = char(taille & 0xFF);
                const QByteArray pixels = qUncompress(avecTaille + données);
                if (pixels.size() == taille) {
                    QImage im(int(*largeur), int(*hauteur), QImage::Format_RGB32);
                    const auto* p = reinterpret_cast<const uchar*>(pixels.constData());
                    for (int y = 0; y < im.height(); ++y)
                        for (int x = 0; x < im.width(); ++x) {
                            const qint64 i = (qint64(y) * im.width() + x) * composantes;
                            im.setPixel(x, y, gris ? qRgb(p[i], p[i], p[i]) : qRgb(p[i], p[i + 1], p[i + 2]));
                        }
                    image.image = im;
                }
            }
        }
        images.append(image);
    }
    return images;
}
