#pragma once
// Les pièces sans déperditions (dont le dialogue n'a pas été validé) que traversent les
// boucles d'un calcul : le calcul les relève boucle après boucle et les dit en un seul
// message, « Le plancher n'est pas sélectionné » suivi des boucles et des pièces, et de ce
// qu'il faut faire. Une telle pièce qui n'a pas non plus de type de plancher chauffant
// arrête les boucles qui y passent : le même message le dit, et aucun autre ne le répète.
//
// Les pièces qui ont leurs déperditions mais pas de type de plancher chauffant arrêtent de
// même les boucles qui y passent ; elles sont dites toutes ensemble dans un autre message,
// une fois chacune, avec les boucles qu'elles arrêtent (`TypesPlancherManquants`).
//
// Les autres faits d'une pièce ou de l'étude qui arrêtent des boucles avant tout calcul (un
// plancher qui n'est pas parmi ceux de l'étude, un pas de pose que le calcul ne prend pas,
// un fichier de tubes absent…) sont relevés de même boucle après boucle et dits chacun en un
// seul message, qui nomme toutes les boucles qu'il arrête (`FaitsQuiArrêtentLesBoucles`).

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PlanchersNonChoisis {
public:
    // La pièce `pièce` est traversée par la boucle `boucle` (« n° 2 (« Boucle 2 ») ») ;
    // `sansType` : la pièce n'a pas non plus de type de plancher chauffant, la boucle n'est
    // pas calculée. Chaque pièce et chaque boucle n'est dite qu'une fois, dans l'ordre où
    // elles viennent.
    void ajoute(const QString& pièce, const QString& boucle, bool sansType = false);
    bool vide() const { return m_pièces.isEmpty(); }
    // Le message ; vide quand aucune pièce n'a été relevée.
    QString message() const;
    // La remarque de la feuille d'une boucle arrêtée par `pièces`, sans déperditions ni type
    // de plancher chauffant.
    static QString remarqueBoucleArrêtée(const QStringList& pièces);

private:
    QStringList m_pièces;
    QStringList m_boucles;
    QStringList m_piècesSansType;
    QStringList m_bouclesArrêtées;
};

class TypesPlancherManquants {
public:
    // La pièce `pièce`, sans type de plancher chauffant, arrête la boucle `boucle`.
    void ajoute(const QString& pièce, const QString& boucle);
    bool vide() const { return m_pièces.isEmpty(); }
    // Le message ; vide quand aucune pièce n'a été relevée.
    QString message() const { return texte(m_boucles, m_pièces); }
    // Ce que le message dit des boucles `boucles` (« n° 2 (« Boucle 2 ») ») arrêtées par
    // les pièces `pièces` : « Boucle n° 2 (« Boucle 2 ») : la pièce « Chambre » n'a pas de
    // type de plancher chauffant ; le choisir […] ; la boucle n'est pas calculée. ».
    static QString texte(const QStringList& boucles, const QStringList& pièces);

private:
    QStringList m_pièces;
    QStringList m_boucles;
};

// « Boucle n° 2 (« Boucle 2 ») : <fait> ; la boucle n'est pas calculée. » ; pour plusieurs
// boucles : « Boucles n° 1 (« Boucle 1 ») et n° 3 (« Boucle 3 ») : <fait> ; ces boucles ne
// sont pas calculées. ».
QString FaitArrêtantDesBoucles(const QStringList& boucles, const QString& fait);

// Ce que disent les messages des faits qui arrêtent des boucles, des pièces `pièces` (chacune
// nommée une fois, dans l'ordre où les boucles la rencontrent).
namespace FaitsBoucles {
// « la pièce « a » n'a pas de type de plancher chauffant ; le choisir […] »
QString SansTypeDePlancher(const QStringList& pièces);
// « le plancher « p » de la pièce « a » n'est pas parmi les planchers choisis pour l'étude ;
// le cocher dans la fenêtre des types de plancher […] »
QString PlancherHorsÉtude(const QString& plancher, const QStringList& pièces);
// « le plancher « p » est incomplet : […] »
QString PlancherIncomplet(const QString& plancher);
// « le plancher « p » ne partage pas la chaleur des tubes entre le haut et le bas »
QString PlancherSansPartage(const QString& plancher);
// « le pas de pose « 0.50 » de la pièce « a » n'est pas un pas que le calcul prend (de 0.10
// à 0.40 m) ; le taper dans la boîte « Pas de la grille (m) » […] »
QString PasRefusé(const QString& pas, const QStringList& pièces);
// Le fichier de tubes d'une matière, introuvable (`libellé` : la matière telle que la
// feuille la nomme) ; sans tube pour le diamètre « Automatique » ; sans le tube `désignation`.
QString FichierTubesIntrouvable(const QString& fichier, const QString& libellé);
QString AucunTubeAutomatique(const QString& fichier);
QString TubeAbsent(const QString& désignation, const QString& fichier);
// « la chaleur que ces boucles se donnent d'une pièce à l'autre ne s'établit pas : elle
// change encore après 30 reprises du calcul. […] »
QString ApportsNonÉtablis(int reprises);
} // namespace FaitsBoucles

// Les faits d'une pièce ou de l'étude qui arrêtent des boucles, relevés boucle après boucle
// et dits chacun une fois : un message par fait, qui nomme toutes les boucles qu'il arrête et
// toutes les pièces qu'il touche ; la feuille de chaque boucle arrêtée garde en remarque
// chaque fait qui l'arrête, ne nommant qu'elle et ses pièces.
class FaitsQuiArrêtentLesBoucles {
public:
    // Ce que dit un fait des pièces qu'il touche.
    using Texte = std::function<QString(const QStringList& pièces)>;
    // Le fait `clé` (la même pour le même fait relevé par plusieurs boucles), dit par
    // `texte`, touche la pièce `pièce` (vide : aucune) et arrête la boucle `boucle`
    // (« n° 2 (« Boucle 2 ») »). Chaque boucle et chaque pièce n'est dite qu'une fois par
    // fait, dans l'ordre où elles viennent ; les faits, dans l'ordre où ils viennent.
    void ajoute(const QString& clé, const Texte& texte, const QString& boucle, const QString& pièce = {});
    bool vide() const { return m_faits.isEmpty(); }
    // Un message par fait.
    QStringList messages() const;
    // Les remarques de la feuille de la boucle `boucle` : une par fait qui l'arrête ; vide
    // quand aucun ne l'arrête.
    QStringList remarques(const QString& boucle) const;

private:
    struct Fait {
        QString clé;
        Texte texte;
        QStringList boucles;
        QStringList pièces;
        QList<std::pair<QString, QString>> passages; // (boucle, pièce)
    };
    QList<Fait> m_faits;
};
