#pragma once
// Ce que ce programme sait du dessin qu'il a lu ou enregistré en dernier : le fichier
// « <nom>.vec » et son résumé des pièces « <nom>.Pc1 », chacun par ce qu'il tenait alors
// (présent ou non, et une empreinte de ses octets). Avant qu'« Enregistrer » remplace ces
// fichiers, `aChangé` dit si l'un d'eux tient sur le disque autre chose que ce que ce
// programme y a lu ou écrit : un autre programme (Ombrelis ouvert deux fois sur le même
// dessin) l'a enregistré entre-temps, et l'écraser perdrait son travail sans un mot.
//
// Seul le contenu compte : un fichier touché (sa date changée, ses octets les mêmes) n'a
// pas changé. Un fichier retiré depuis n'a plus rien à perdre et n'est pas dit changé ; un
// fichier apparu là où il n'y en avait pas l'est. L'empreinte est prise sur les octets
// mêmes qui ont été lus ou écrits ; la comparaison relit le fichier, sans le garder.

#include "core/empreinte_octets.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Ce qu'un fichier tenait : rien quand il n'existait pas.
using ContenuRelevé = std::optional<size_t>;

// Ce que le fichier `chemin` tient maintenant (lu sur le disque) ; rien quand il n'existe
// pas ou ne se lit pas.
ContenuRelevé ContenuSurLeDisque(const QString& chemin);

class DessinSurDisque {
public:
    // Le dessin `chemin` vient d'être lu ou écrit avec les octets `dessin` ; son résumé
    // `résumé` tient `contenuRésumé`.
    void retient(const QString& chemin, const QByteArray& dessin, const QString& résumé, ContenuRelevé contenuRésumé);
    // Plus aucun dessin retenu (nouveau dessin, dessin qui n'est pas à réécrire).
    void oublie();

    // Ce qui tient maintenant, sur le disque, autre chose que ce qui a été retenu, quand
    // `chemin` est le dessin retenu : le dessin, son résumé ou les deux. Rien pour un autre
    // fichier.
    enum class Changé { Rien, Dessin, Résumé, LesDeux };
    Changé aChangé(const QString& chemin) const;
    // Le résumé retenu avec le dessin.
    const QString& résumé() const { return m_résumé; }
    // Le dessin retenu (vide : aucun).
    const QString& chemin() const { return m_chemin; }

private:
    QString m_chemin;
    size_t m_dessin = 0;
    QString m_résumé;
    ContenuRelevé m_contenuRésumé;
};
