#pragma once
// Le sac de propriétés : là où un hôte garde les propriétés d'une étiquette avec son
// document. Chaque clé se lit avec une valeur par défaut, rendue quand la clé manque,
// et s'écrit avec une valeur par défaut : une valeur égale au défaut n'est pas gardée
// (la clé est retirée), puisque la lecture la rendra.
//
// Deux sacs : `SacVariantes` (une table de valeurs, qui s'écrit et se relit en JSON) et
// `SacRéglages` (un groupe de clés d'un QSettings). Les valeurs relues d'un fichier
// peuvent revenir en texte (« 1 », « true ») : les conversions `ValeursSac` les
// acceptent et refusent toute valeur d'un autre genre.

#include "rotlabel/obliquo_export.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class QSettings;

class OBLIQUO_EXPORT SacPropriétés {
public:
    virtual ~SacPropriétés() = default;
    // Valeur gardée sous `clé`, `défaut` quand elle manque.
    virtual QVariant lit(const QString& clé, const QVariant& défaut) const = 0;
    // Garde `valeur` sous `clé`, ou retire la clé quand la valeur égale `défaut`.
    virtual void écrit(const QString& clé, const QVariant& valeur, const QVariant& défaut) = 0;
};

// Sac en mémoire, qui s'écrit en objet JSON.
class OBLIQUO_EXPORT SacVariantes : public SacPropriétés {
public:
    SacVariantes() = default;
    explicit SacVariantes(QVariantMap valeurs) : m_valeurs(std::move(valeurs)) {}

    QVariant lit(const QString& clé, const QVariant& défaut) const override;
    void écrit(const QString& clé, const QVariant& valeur, const QVariant& défaut) override;

    const QVariantMap& valeurs() const { return m_valeurs; }
    QByteArray versJson() const;
    // Sac relu d'un objet JSON ; rien, avec un message, quand le texte n'en est pas un.
    static std::optional<SacVariantes> depuisJson(const QByteArray& json, QString* erreur = nullptr);

private:
    QVariantMap m_valeurs;
};

// Sac dans un QSettings : les clés sous le groupe donné (« Etiquette/Caption »).
class OBLIQUO_EXPORT SacRéglages : public SacPropriétés {
public:
    SacRéglages(QSettings& réglages, QString groupe);

    QVariant lit(const QString& clé, const QVariant& défaut) const override;
    void écrit(const QString& clé, const QVariant& valeur, const QVariant& défaut) override;

private:
    QString cléComplète(const QString& clé) const;
    QSettings& m_réglages;
    QString m_groupe;
};

// Conversions strictes des valeurs lues.
namespace ValeursSac {
// Un booléen : vrai ou faux, un entier (non nul : vrai), « true » ou « false ».
OBLIQUO_EXPORT std::optional<bool> Booléen(const QVariant& v);
// Un entier : un nombre entier, ou un texte qui en écrit un en décimal.
OBLIQUO_EXPORT std::optional<qint64> Entier(const QVariant& v);
// Un entier compris entre `min` et `max`.
OBLIQUO_EXPORT std::optional<qint64> EntierBorné(const QVariant& v, qint64 min, qint64 max);
// Un texte (un texte, ou un nombre, pris dans son écriture décimale).
OBLIQUO_EXPORT std::optional<QString> Texte(const QVariant& v);
} // namespace ValeursSac
