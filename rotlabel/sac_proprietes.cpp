/*
 * Keeps label properties either in a map that travels as JSON or in a QSettings, and turns the
 * loosely typed values read back into strict ones. Both bags follow the same rule when writing: a
 * value equal to its default removes the key, so reading needs the same default to restore it. The
 * conversions return nothing instead of guessing, which lets the caller refuse a bad value with
 * its own message. Booleans, bounded integers and plain integers all go through Entier, so its
 * limits hold for the three of them.
 */
#include "rotlabel/sac_proprietes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSettings>

#include <cmath>
#include <limits>

QVariant SacVariantes::lit(const QString& clé, const QVariant& défaut) const
{
    return m_valeurs.value(clé, défaut);
}

void SacVariantes::écrit(const QString& clé, const QVariant& valeur, const QVariant& défaut)
{
    // The key is removed, not merely left alone: if false was stored earlier and true, the
    // default, is written now, the old false would otherwise still be read.
    if (valeur == défaut)
        m_valeurs.remove(clé);
    else
        m_valeurs.insert(clé, valeur);
}

QByteArray SacVariantes::versJson() const
{
    return QJsonDocument(QJsonObject::fromVariantMap(m_valeurs)).toJson(QJsonDocument::Indented);
}

namespace {

// Ce qui ne va pas dans un texte JSON, en français (le texte de Qt est en anglais).
QString RaisonJson(QJsonParseError::ParseError erreur)
{
    switch (erreur) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("objet non fermé");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("« : » manquant après un nom");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("tableau non fermé");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("« , » manquante entre deux valeurs");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("valeur illisible");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("texte fini au milieu d'un nombre");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("nombre illisible");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("séquence d'échappement illisible");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("texte qui n'est pas de l'UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("texte entre guillemets non fermé");
    case QJsonParseError::MissingObject:
        return QStringLiteral("objet attendu");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("imbrication trop profonde");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("document trop grand");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("données après la fin du document");
    case QJsonParseError::NoError:
        // NoError shares the text after the switch with any code the switch does not list.
        break;
    }
    return QStringLiteral("erreur inconnue");
}

} // namespace

std::optional<SacVariantes> SacVariantes::depuisJson(const QByteArray& json, QString* erreur)
{
    QJsonParseError e;
    const QJsonDocument document = QJsonDocument::fromJson(json, &e);
    // A text such as [1] parses without error but holds an array, so it needs the second test and
    // gets the second message, without a position.
    if (e.error != QJsonParseError::NoError || !document.isObject()) {
        if (erreur)
            *erreur = e.error != QJsonParseError::NoError
                ? QStringLiteral("Les propriétés ne sont pas un texte JSON valable (position %1 : %2).")
                      .arg(e.offset)
                      .arg(RaisonJson(e.error))
                : QStringLiteral("Les propriétés ne sont pas un objet JSON.");
        return std::nullopt;
    }
    // Numbers come back in the types JSON gives them, not those that were written, hence the
    // conversions below.
    return SacVariantes(document.object().toVariantMap());
}

// Only a reference to the QSettings is kept: it must outlive the bag.
SacRéglages::SacRéglages(QSettings& réglages, QString groupe)
    : m_réglages(réglages), m_groupe(std::move(groupe))
{
}

QString SacRéglages::cléComplète(const QString& clé) const
{
    // QSettings reads the slash as a group separator: group « Etiquette/Caption » and key « Font »
    // give « Etiquette/Caption/Font ». An empty group adds no leading slash.
    return m_groupe.isEmpty() ? clé : m_groupe + u'/' + clé;
}

QVariant SacRéglages::lit(const QString& clé, const QVariant& défaut) const
{
    return m_réglages.value(cléComplète(clé), défaut);
}

void SacRéglages::écrit(const QString& clé, const QVariant& valeur, const QVariant& défaut)
{
    // Removing a QSettings key also removes the settings stored beneath it.
    if (valeur == défaut)
        m_réglages.remove(cléComplète(clé));
    else
        m_réglages.setValue(cléComplète(clé), valeur);
}

namespace ValeursSac {

namespace {

bool EstGenreNombre(const QVariant& v)
{
    // Bool is absent from the list, so Entier and Texte both refuse a true boolean value.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<bool> Booléen(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
    }
    // Numbers and texts such as « 1 » end here: 2 gives true, « 0 » gives false, while 1.5 and «
    // yes » give nothing.
    if (const auto n = Entier(v))
        return *n != 0;
    return std::nullopt;
}

std::optional<qint64> Entier(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        // Un réel n'est pris que s'il est entier et tient sur 53 bits.
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) > 9007199254740992.0)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong) {
        // Past the signed maximum the cast would wrap: 18446744073709551615 would turn into −1.
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    if (EstGenreNombre(v))
        return v.toLongLong();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // Base 10 is imposed: « 12 » with spaces around it gives 12, « 0x10 » and an empty text
        // give nothing.
        const qint64 n = v.toString().trimmed().toLongLong(&ok, 10);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<qint64> EntierBorné(const QVariant& v, qint64 min, qint64 max)
{
    // The bounds are checked on 64 bits, before the caller narrows the result, so a huge value
    // cannot wrap into the allowed range.
    const auto n = Entier(v);
    if (!n || *n < min || *n > max)
        return std::nullopt;
    return n;
}

std::optional<QString> Texte(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (EstGenreNombre(v))
        return v.toString();
    return std::nullopt;
}

} // namespace ValeursSac
