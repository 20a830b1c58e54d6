#pragma once
// Un dossier programme de planchers pour les tests de la fenêtre : un fichier de tubes,
// un recueil de quatre matériaux et une petite bibliothèque :
//   Sur terre plein / Carrelage / Dalle A.txt   (plancher complet, calculé)
//   Sur terre plein / Carrelage / Dalle B.txt   (0 octet : nommé, jamais enregistré)
//   Intermédiaire entre locaux chauffés / Parquet /   (revêtement sans plancher)

#include "bibliotheque_essai.h"

#include "core/fichier_grille.h"
#include "floorheating/feuille_couches_plancher.h"
#include "floorheating/fichier_revetement.h"
#include "floorheating/resistances_plancher.h"

namespace essai {

inline const QString TerrePlein = QStringLiteral("Sur terre plein");
inline const QString Intermédiaire = QStringLiteral("Intermédiaire entre locaux chauffés");
inline const QString DalleA = QStringLiteral("Planchers Chauffants/Sur terre plein/Carrelage/Dalle A.txt");
inline const QString DalleB = QStringLiteral("Planchers Chauffants/Sur terre plein/Carrelage/Dalle B.txt");

// Une couche d'un plancher d'essai : sa ligne dans la feuille des couches, son matériau,
// son épaisseur et sa conductivité.
struct CouchePlancherEssai {
    int ligne;
    const char* matériau;
    const char* e;
    const char* lambda;
};

// Les lignes de couches d'un plancher posé à `position`, ses résistances calculées.
inline QList<QStringList> CouchesPlancher(const QString& position, std::initializer_list<CouchePlancherEssai> couches)
{
    Grille f;
    DisposeFeuilleCouchesPlancher(f);
    ÉcritValeurEnTête(f, FeuilleCouches::LignePosition, position);
    for (const CouchePlancherEssai& c : couches) {
        f.fixeTexte(c.ligne, 1, QString::fromUtf8(c.matériau));
        f.fixeTexte(c.ligne, 2, QString::fromUtf8(c.e));
        f.fixeTexte(c.ligne, 3, QString::fromUtf8(c.lambda));
    }
    CalculRésistance(f);
    return LignesCouches(f);
}

// Les lignes de couches d'un plancher : carrelage et chape au-dessus, chape et isolant dessous.
inline QList<QStringList> CouchesDalleA()
{
    return CouchesPlancher(TerrePlein, {{7, "Carrelage", "0.010", "1.3"},
                                        {8, "Chape", "0.050", "1.2"},
                                        {10, "Chape", "0.010", "1.2"},
                                        {11, "Polystyrène", "0.050", "0.035"}});
}

inline void RemplitDossier(const BibliothèqueEssai& d)
{
    d.écrit("Tubes/Polyéthylène.txt",
            {"0", "0", "0", "0.35", "\"12/16\tPE-X 16 x 2\t16\t2\t12\t\t\t\t\"",
             "\"16/20\tPE-X 20 x 2\t20\t2\t16\t\t\t\t\""});
    Grille recueil(6, 2, 0, 0);
    const QStringList noms{"Polystyrène", "Chape", "Carrelage", "Béton"};
    const QStringList lambdas{"0.035", "1.2", "1,3", "2.0"};
    for (int l = 0; l < noms.size(); ++l) {
        recueil.fixeTexte(l, 0, noms.at(l));
        recueil.fixeTexte(l, 1, lambdas.at(l));
        recueil.format(l, 0).couleurFond = Couleurs::Blanc;
        recueil.format(l, 1).couleurFond = Couleurs::Blanc;
    }
    QByteArray octets;
    EXPECT_TRUE(ÉcritFichierGrille(recueil, {}, &octets));
    d.écritOctets("Planchers-Composants.txt", octets);
    d.écritOctets(DalleA, ÉcritFichierRevêtement(CouchesDalleA()));
    d.écritOctets(DalleB, QByteArray());
    d.créeDossier("Planchers Chauffants/Intermédiaire entre locaux chauffés/Parquet");
    for (const char* p : {"Sur porche extérieur", "Sur sous-sol non chauffé", "Sous terrasse extérieure"})
        d.créeDossier(QStringLiteral("Planchers Chauffants/") + QString::fromUtf8(p));
}

} // namespace essai
