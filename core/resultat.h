#pragma once
// Résultat d'une écriture d'enregistrement ou d'une opération sur le plan : la valeur
// produite, ou le refus motivé que l'appelant doit traiter (en général par un message
// à l'utilisateur, que `Refus::message()` propose).

#include <QString>

#include <utility>
#include <variant>

enum class MotifRefus {
    SéparateurDansChamp, // une valeur contient le séparateur de son enregistrement
    DistanceHorsChamp,   // une distance tube-paroi n'entre pas dans la forme « 0.00 »
    ChampAbsent,         // l'enregistrement n'a pas le champ demandé
    PlanComplet,         // le plan a atteint son nombre maximal d'objets
    IndiceHorsPlan,      // l'indice ne désigne pas un objet terminé du plan
};

struct Refus {
    MotifRefus motif = MotifRefus::ChampAbsent;
    int champ = 0;      // numéro du champ en cause (à partir de 1), 0 s'il n'y en a pas
    QString valeur;     // la valeur refusée
    QChar séparateur;   // le séparateur en cause

    // Message en français pour l'utilisateur.
    QString message() const;

    bool operator==(const Refus&) const = default;
};

template <class T = void>
class Résultat {
public:
    Résultat(T valeur) : m_v(std::move(valeur)) {}
    Résultat(Refus refus) : m_v(std::move(refus)) {}

    bool réussi() const { return m_v.index() == 0; }
    explicit operator bool() const { return réussi(); }

    // Valeur produite ; à n'appeler qu'après avoir vérifié la réussite.
    const T& valeur() const { return std::get<0>(m_v); }
    const T& operator*() const { return valeur(); }
    const T* operator->() const { return &valeur(); }

    // Refus ; à n'appeler qu'en cas d'échec.
    const Refus& refus() const { return std::get<1>(m_v); }

private:
    std::variant<T, Refus> m_v;
};

template <>
class Résultat<void> {
public:
    Résultat() = default;
    Résultat(Refus refus) : m_refus(std::move(refus)), m_réussi(false) {}

    bool réussi() const { return m_réussi; }
    explicit operator bool() const { return m_réussi; }
    const Refus& refus() const { return m_refus; }

private:
    Refus m_refus;
    bool m_réussi = true;
};
