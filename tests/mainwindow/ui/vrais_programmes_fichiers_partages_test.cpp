// Chaque fichier partagé du dossier programme, tel que son module le lit et l'écrit, avec deux
// vrais programmes sur le même dossier (commun/deux_programmes_essai.h) : celui de l'essai a lu
// le fichier ; l'autre, lancé ensuite, change une cellule d'un enregistrement et l'écrit ; celui
// de l'essai change une autre cellule du même enregistrement (ou, pour un fichier dont chaque
// enregistrement ne tient qu'une valeur, celle d'un autre) et l'écrit à son tour.
// - Deux cellules différentes : le fichier tient les deux, sans question ; les cellules qu'un
//   calcul tire d'elles les suivent (le U d'un mur) ; l'écriture ne change que les lignes de
//   ce qui a changé, les autres gardent leurs octets.
// - La même cellule, autrement : une question, qui nomme ses deux valeurs ; Oui garde celle
//   d'ici.
// Le renommage d'un type de local ou d'une menuiserie est une cellule comme une autre : la
// température ou le coefficient changé de l'autre côté le suit sous son nouveau nom.

#include "commun/deux_programmes_essai.h"
#include "../dossier_essai.h"

#include "components/fichier_composant.h"
#include "condensation/saisies_condensation.h"
#include "core/cp1252.h"
#include "core/fichier_grille.h"
#include "core/fichier_partage.h"
#include "core/fichier_partage_defauts.h"
#include "floorheating/plancher_partage.h"
#include "floorheating/recueil_partage.h"
#include "mainwindow/reglages_partages.h"
#include "openings/bibliotheque_pieces.h"
#include "openings/fichier_pieces.h"
#include "openings/table_pont.h"
#include "openings/table_pont_partagee.h"
#include "openings/valeurs_saisie_fenetre.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bibliotheque_partagee.h"
#include "walls/feuille_u.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace essai_fichiers_partages {

using namespace DeuxProgrammes;

namespace {

// Un fichier partagé, lu et écrit comme son module le lit et l'écrit.
class Accès {
public:
    virtual ~Accès() = default;
    virtual bool lit(EnregistrementsPartagés* lus) = 0;
    virtual FichierPartagé::Issue enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse) = 0;
};

template<typename F>
class AccèsDe : public Accès {
public:
    explicit AccèsDe(F fichier) : m_fichier(std::move(fichier)) {}
    bool lit(EnregistrementsPartagés* lus) override { return m_fichier.lit(lus); }
    FichierPartagé::Issue enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse) override
    {
        return m_fichier.enregistre(ici, réponse);
    }

private:
    F m_fichier;
};

template<typename F>
std::unique_ptr<Accès> Par(F fichier)
{
    return std::make_unique<AccèsDe<F>>(std::move(fichier));
}

class AccèsRecueil : public Accès {
public:
    explicit AccèsRecueil(const QString& chemin) : m_recueil(chemin) {}
    bool lit(EnregistrementsPartagés* lus) override
    {
        Grille g;
        QString erreur;
        if (!m_recueil.lit(&g, &erreur))
            return false;
        *lus = m_recueil.base();
        return true;
    }
    FichierPartagé::Issue enregistre(const EnregistrementsPartagés& ici, const RéponseConflit& réponse) override
    {
        return m_recueil.enregistre(ici, réponse);
    }

private:
    RecueilPartagé m_recueil;
};

// La bibliothèque des parois comme la feuille la lit et l'écrit (walls/fenetre_feuille_u.cpp),
// la feuille étant celle du fichier lu.
FichierPartagé FichierParois(const QString& chemin)
{
    struct Lue {
        Grille grille{0, FeuilleU::Colonnes, 0, 0};
        PlaceFenêtre place;
        QByteArray octets;
    };
    auto lue = std::make_shared<Lue>();
    FichierPartagé f(
        chemin,
        [lue](const QByteArray& octets, QString* raison) -> std::optional<EnregistrementsPartagés> {
            FeuilleU feuille;
            feuille.vide();
            if (!LitOctetsBibliothèqueParois(feuille, octets, NomBibliothèqueParois, raison, &lue->place))
                return std::nullopt;
            lue->grille = feuille.grille;
            lue->octets = octets;
            return ParoisDeLaBibliothèque(feuille.grille);
        },
        [lue](const EnregistrementsPartagés& parois) {
            QByteArray octets;
            ÉcritFichierGrille(BibliothèqueDesParois(parois, lue->grille, lue->grille), lue->place, &octets, nullptr,
                               lue->octets);
            return octets;
        });
    f.fixeRègles(RèglesParois());
    return f;
}

// Le fichier d'un composant du catalogue, comme components/composant_partage.cpp le lit et
// l'écrit.
FichierPartagé FichierComposant(const QString& chemin, const QString& nom)
{
    auto lu = std::make_shared<ComposantLu>();
    return FichierPartagé(
        chemin,
        [lu, nom](const QByteArray& octets, QString*) -> std::optional<EnregistrementsPartagés> {
            *lu = LitComposant(octets);
            return EnregistrementsPartagés{{nom, QStringList(lu->valeurs.cbegin(), lu->valeurs.cend())}};
        },
        [lu](const EnregistrementsPartagés& e) {
            ValeursComposant v;
            for (int i = 0; i < ÉlémentsComposant; ++i)
                v[std::size_t(i)] = e.value(0).champs.value(i);
            return RécritComposant(*lu, v);
        });
}

// La table d'un pont thermique, comme openings/table_pont_partagee.cpp la lit et l'écrit.
FichierPartagé FichierPont(const QString& chemin)
{
    return FichierPartagé(
        chemin,
        [chemin](const QByteArray& octets, QString* raison) -> std::optional<EnregistrementsPartagés> {
            TablePont t;
            if (!LitOctetsTablePont(octets, t, raison))
                return std::nullopt;
            return EnregistrementsPartagés{EnregistrementTablePont(chemin, t)};
        },
        [](const EnregistrementsPartagés& e) { return ContenuTablePont(TablePontDe(e.value(0))); });
}

// Une cellule d'un enregistrement : comment elle se pose, comment elle se lit.
struct Cellule {
    std::function<void(EnregistrementPartagé&, const QString&)> fixe;
    std::function<QString(const EnregistrementPartagé&)> lit;
    bool nom = false; // la clé : la poser renomme l'enregistrement
};

Cellule Champ(int k)
{
    return {[k](EnregistrementPartagé& e, const QString& v) {
                while (e.champs.size() <= k)
                    e.champs << QString();
                e.champs[k] = v;
            },
            [k](const EnregistrementPartagé& e) { return e.champs.value(k); }};
}

// Le nom d'un enregistrement ; `champ` : le champ qui le tient aussi (−1 : aucun).
Cellule Nom(int champ = -1)
{
    return {[champ](EnregistrementPartagé& e, const QString& v) {
                e.clé = v;
                if (champ >= 0)
                    e.champs[champ] = v;
            },
            [](const EnregistrementPartagé& e) { return e.clé; }, true};
}

// Une cellule d'une paroi : sa ligne (sous la ligne de type) et sa colonne.
Cellule CelluleParoi(int ligne, int colonne)
{
    return Champ(ligne * FeuilleU::Colonnes + colonne);
}

Cellule CellulePont(std::function<QString&(TablePont&)> valeur)
{
    return {[valeur](EnregistrementPartagé& e, const QString& v) {
                TablePont t = TablePontDe(e);
                valeur(t) = v;
                e = EnregistrementTablePont(e.clé, t);
            },
            [valeur](const EnregistrementPartagé& e) {
                TablePont t = TablePontDe(e);
                return valeur(t);
            }};
}

struct FichierDuDossier {
    QString nom; // sous le dossier programme
    std::function<std::unique_ptr<Accès>(const QString& chemin)> ouvre;
    QString clé, cléB; // l'enregistrement de chaque cellule (`cléB` vide : le même)
    Cellule a, b;
    QString valeurA, valeurB, valeurAIci; // A de l'autre programme, B d'ici, A d'ici (même cellule)
    // Ce que tient chaque ligne que l'écriture d'ici change (en plus de l'autre programme).
    QStringList lignesChangées;
    // Ce que l'accord doit aussi donner (les cellules calculées) ; vide : rien.
    std::function<void(const EnregistrementPartagé&)> vérifie;
};

const QString BétonBanché = QStringLiteral("Mur Ext.\nMur en béton banché 18 cm, isolation par l'extérieur PSE 140 mm enduit");
const QString Parquet =
    QStringLiteral("Planchers Chauffants/Intermédiaire entre locaux chauffés/Parquet/Parquet chêne 14 - chape 50 - PSE 30.txt");
const QString Pont = QStringLiteral("Ponts Thermiques/Isolation par l'intérieur et l'extérieur/Menuiserie/Mur/3CL-DPE "
                                    "2021/MEN mur ITI+ITE avec retour, nu intérieur, Lp 10 cm.txt");
const QString Composant = QStringLiteral("Composants/Maçonnerie/Béton cellulaire/Bloc de béton cellulaire 400.txt");

// Chaque fichier partagé du dossier programme dont une personne change les cellules.
QList<FichierDuDossier> FichiersDuDossier()
{
    return {
        // Béton banché : l'autre le PSE 0.14 → 0.16, ici l'enduit 0.01 → 0.02 ; recalculé :
        // R 0.16 / 0.038 = 4.211 et 0.020, ΣR = 0.040 + 0.020 + 4.211 + 0.090 + 0.130 = 4.491,
        // U = 1 / 4.491 = 0.22.
        {NomBibliothèqueParois, [](const QString& c) { return Par(FichierParois(c)); }, BétonBanché, {},
         CelluleParoi(2, ColonneU::Épaisseur), CelluleParoi(1, ColonneU::Épaisseur), "0.1600", "0.0200", "0.1700",
         {"Mur en béton banché", "0.0200", "4.211", "4.491"},
         [](const EnregistrementPartagé& e) {
             EXPECT_EQ(e.champs.value(2 * FeuilleU::Colonnes + ColonneU::Résistance), u"4.211");
             EXPECT_EQ(e.champs.value(1 * FeuilleU::Colonnes + ColonneU::Résistance), u"0.020");
             EXPECT_EQ(e.champs.value(5 * FeuilleU::Colonnes + ColonneU::Résistance), u"4.491");
             EXPECT_EQ(e.champs.value(5 * FeuilleU::Colonnes + ColonneU::UJour), u"0.22");
         }},
        {"Planchers-Composants.txt", [](const QString& c) { return std::make_unique<AccèsRecueil>(c); }, "Ardoise", {},
         Champ(1), Champ(2), "2.3", "Mesure sur site", "2.4", {"Ardoise\t2.3\tMesure sur site"}, {}},
        {"Vitrages.txt", [](const QString& c) { return Par(FichierPièces(c, GenrePièce::Vitrages)); },
         "Double vitrage 4/12/4 air, non traité (g et TL à vérifier)", {}, Champ(3), Champ(4), "2.9", "0.80", "3.0",
         {"Double vitrage 4/12/4 air"}, {}},
        {"Menuiseries.txt", [](const QString& c) { return Par(FichierPièces(c, GenrePièce::Menuiseries)); },
         "Menuiserie PVC à deux chambres creuses", {}, Nom(0), Champ(1), "Menuiserie PVC à 2 chambres creuses", "2.3",
         "Menuiserie PVC, deux chambres creuses", {"Menuiserie PVC à 2 chambres creuses\t2.3"}, {}},
        {Pont, [](const QString& c) { return Par(FichierPont(c)); }, {}, {},
         CellulePont([](TablePont& t) -> QString& { return t.description; }),
         CellulePont([](TablePont& t) -> QString& { return t.données[0]; }), "Retour d'isolant de 10 cm", "12",
         "Retour de 10 cm", {"12"}, {}},
        {Composant, [](const QString& c) { return Par(FichierComposant(c, "Bloc de béton cellulaire 400")); },
         "Bloc de béton cellulaire 400", {}, Champ(ÉlémentComposant::MasseVolumique),
         Champ(ÉlémentComposant::CapacitéThermique), "410", "1050", "420", {"1050"}, {}},
        // La chape du parquet (couche 5 : matériau, épaisseur, conductivité en champs 12 à 14).
        {Parquet,
         [](const QString& c) {
             return Par(PlancherPartagé::Fichier(c, QStringLiteral("Intermédiaire entre locaux chauffés")));
         },
         // Ses parts de chaleur et résistances, sur chaque ligne, suivent les couches accordées.
         "plancher", {}, Champ(13), Champ(14), "0.060", "1.3", "0.070", {""},
         [](const EnregistrementPartagé& e) { EXPECT_EQ(e.champs.value(12), u"Chape ciment"); }},
        {"LocauxListe.txt",
         [](const QString& c) { return Par(FichierPartagé(c, RéglagesPartagés::LitLocaux, RéglagesPartagés::ÉcritLocaux)); },
         "Dressing", {}, Nom(), Champ(0), "Dressing bis", "20", "Dressing 2", {"20"}, {}},
        {"ParamétrageDépers.txt",
         [](const QString& c) { return Par(FichierPartagé(c, RéglagesPartagés::LitValeurs, RéglagesPartagés::ÉcritValeurs)); },
         "1", "10", Champ(0), Champ(0), "21", "10.00", "22", {"10.00"}, {}},
        {"FenêtreSaisieValeurs.txt", [](const QString& c) { return Par(FichierSaisieFenêtre(c)); },
         "Largeur de la baie, hors tout (m)", "Hauteur de la baie, hors tout (m)", Champ(0), Champ(0), "1.40", "1.50",
         "1.60", {"1.50"}, {}},
        // La pression de vapeur intérieure Pvi se déduit de Ta et Hri accordées (19 °C, 55 %).
        {FichierCondensation, [](const QString& c) { return Par(FichierDernièresSaisies(c)); }, "Ta (°C)", "Hri (%)",
         Champ(0), Champ(0), "19", "55", "21", {"55", "1211.0"}, {}},
    };
}

EnregistrementPartagé* Enregistrement(EnregistrementsPartagés& e, const QString& clé)
{
    for (EnregistrementPartagé& x : e)
        if (x.clé == clé)
            return &x;
    return nullptr;
}

// La clé de l'enregistrement du pont : son chemin, sous le dossier de ce programme.
QString CléDe(const QString& chemin, const QString& clé)
{
    return clé.isEmpty() ? chemin : clé;
}

// Les lignes d'un fichier récrit qui diffèrent de celles qu'il avait ; une seule, « (nombre de
// lignes changé) », quand il n'en a plus autant.
QList<QByteArray> LignesChangées(const QByteArray& avant, const QByteArray& après)
{
    const QList<QByteArray> a = avant.split('\n'), b = après.split('\n');
    if (a.size() != b.size())
        return {"(nombre de lignes changé)"};
    QList<QByteArray> changées;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            changées << b[i];
    return changées;
}

} // namespace

// --- L'autre programme -----------------------------------------------------------------------

// Le fichier FICHIER du dossier DOSSIER lu, la cellule A de son enregistrement posée à VALEUR,
// l'écriture ; les questions qu'il a eues, dans « écrit ».
TEST(DeuxProgrammesEnfant, DISABLED_ChangeUneCelluleDUnFichierPartage)
{
    DossierEssai dossier(DossierEssai::Partagé{}, Variable("DOSSIER"));
    const QString nom = Variable("FICHIER");
    for (const FichierDuDossier& f : FichiersDuDossier()) {
        if (f.nom != nom)
            continue;
        const QString chemin = dossier.chemin(f.nom);
        std::unique_ptr<Accès> accès = f.ouvre(chemin);
        EnregistrementsPartagés e;
        ASSERT_TRUE(accès->lit(&e));
        EnregistrementPartagé* x = Enregistrement(e, CléDe(chemin, f.clé));
        ASSERT_NE(x, nullptr);
        f.a.fixe(*x, Variable("VALEUR"));
        QStringList questions;
        const FichierPartagé::Issue issue = accès->enregistre(e, [&](const ConflitPartagé& c) {
            questions << c.clé;
            return true;
        });
        ASSERT_TRUE(issue.réussi) << issue.erreur.toStdString();
        Signale(QStringLiteral("écrit"), {{QStringLiteral("questions"), QJsonArray::fromStringList(questions)}});
        return;
    }
    FAIL() << nom.toStdString();
}

// --- Le premier programme --------------------------------------------------------------------

TEST(FichiersPartagesDeuxProgrammes, UnEnregistrementSAccordeCelluleParCellule)
{
    for (const FichierDuDossier& f : FichiersDuDossier()) {
        for (const bool mêmeCellule : {false, true}) {
            SCOPED_TRACE(f.nom.toStdString() + (mêmeCellule ? " : la même cellule" : " : deux cellules"));
            DossierEssai dossier;
            const QString chemin = dossier.chemin(f.nom);
            const QString clé = CléDe(chemin, f.clé);
            const QString cléB = f.cléB.isEmpty() ? clé : f.cléB;
            std::unique_ptr<Accès> accès = f.ouvre(chemin);
            EnregistrementsPartagés base;
            ASSERT_TRUE(accès->lit(&base));
            ASSERT_NE(Enregistrement(base, clé), nullptr);
            ASSERT_NE(Enregistrement(base, cléB), nullptr);

            // L'autre programme change la cellule A et écrit.
            {
                QTemporaryDir échange;
                Enfant autre(QStringLiteral("ChangeUneCelluleDUnFichierPartage"), échange.path(),
                             {{QStringLiteral("DOSSIER"), dossier.racine()},
                              {QStringLiteral("FICHIER"), f.nom},
                              {QStringLiteral("VALEUR"), f.valeurA}});
                ASSERT_TRUE(autre.attends(QStringLiteral("écrit")));
                autre.attendsLaFin();
                EXPECT_TRUE(autre.lit(QStringLiteral("écrit"))[QStringLiteral("questions")].toArray().isEmpty());
            }
            const QByteArray deLAutre = dossier.lit(f.nom);

            // Celui-ci change la cellule B (ou la même A, autrement) et écrit.
            EnregistrementsPartagés ici = base;
            if (mêmeCellule)
                f.a.fixe(*Enregistrement(ici, clé), f.valeurAIci);
            else
                f.b.fixe(*Enregistrement(ici, cléB), f.valeurB);
            QList<ConflitPartagé> questions, dits;
            const FichierPartagé::Issue issue = accès->enregistre(ici, [&](const ConflitPartagé& c) {
                (c.genre == ConflitPartagé::Genre::RenomméAilleurs ? dits : questions) << c;
                return true;
            });
            ASSERT_TRUE(issue.réussi) << issue.erreur.toStdString();

            EnregistrementsPartagés relus;
            ASSERT_TRUE(f.ouvre(chemin)->lit(&relus));
            if (mêmeCellule) {
                // Une question, qui nomme la cellule et ses deux valeurs ; Oui : celle d'ici.
                ASSERT_EQ(questions.size(), 1);
                EXPECT_EQ(questions[0].genre, ConflitPartagé::Genre::MêmeChamp);
                EXPECT_EQ(questions[0].ici, f.valeurAIci);
                EXPECT_EQ(questions[0].ailleurs, f.valeurA);
                const EnregistrementPartagé* r = Enregistrement(relus, f.a.nom ? f.valeurAIci : clé);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(f.a.lit(*r), f.valeurAIci);
                continue;
            }
            // Deux cellules : les deux, sans question ; un renommage d'ailleurs se dit.
            EXPECT_TRUE(questions.isEmpty()) << TexteConflit(questions.value(0), {}).toStdString();
            EXPECT_EQ(dits.size(), f.a.nom ? 1 : 0);
            const EnregistrementPartagé* ra = Enregistrement(relus, f.a.nom ? f.valeurA : clé);
            const EnregistrementPartagé* rb = Enregistrement(relus, f.a.nom && cléB == clé ? f.valeurA : cléB);
            ASSERT_NE(ra, nullptr);
            ASSERT_NE(rb, nullptr);
            EXPECT_EQ(f.a.lit(*ra), f.valeurA);
            EXPECT_EQ(f.b.lit(*rb), f.valeurB);
            if (f.vérifie)
                f.vérifie(*ra);
            // Les autres enregistrements n'ont pas bougé.
            for (const EnregistrementPartagé& e : base) {
                if (e.clé != clé && e.clé != cléB) {
                    EXPECT_TRUE(relus.contains(e)) << e.clé.toStdString();
                }
            }
            // L'écriture d'ici n'a changé que les lignes de ce qu'elle a changé : le reste garde
            // les octets que l'autre programme a écrits.
            for (const QByteArray& l : LignesChangées(deLAutre, dossier.lit(f.nom))) {
                const QString ligne = DécodeTexteFichier(l);
                EXPECT_TRUE(std::any_of(f.lignesChangées.cbegin(), f.lignesChangées.cend(),
                                        [&](const QString& attendu) { return ligne.contains(attendu); }))
                    << ligne.toStdString();
            }
        }
    }
}

} // namespace essai_fichiers_partages
