#include "heatloss/listes_parois_projet.h"

#include "core/drapeaux_traitement.h"
#include "core/enregistrement_paroi.h"
#include "core/enregistrement_piece.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "heatloss/feuille_deperditions.h"
#include "walls/bibliotheque_parois.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Une entrée du recueil dans les messages des essais.
void PrintTo(const EntréeRecueil& e, std::ostream* os)
{
    *os << '[' << e.nature.toStdString() << " | " << e.désignation.toStdString() << " | " << e.u.toStdString()
        << " | " << e.surface.toStdString() << ']';
}

void PrintTo(const TypeRemplacé& r, std::ostream* os)
{
    *os << '[' << r.ancien.toStdString() << " → " << r.nouveau.toStdString() << ']';
}

namespace {

// Une bibliothèque faite à la main, bloc par bloc, dans une feuille des coefficients U.
struct Bibliothèque {
    FeuilleU feuille;
    int ligne = FeuilleU::LignesFixes;

    Bibliothèque() { feuille.grille.fixeLignes(FeuilleU::LignesFixes); }

    void place(int lignes)
    {
        if (feuille.lignes() < ligne + lignes)
            feuille.grille.fixeLignes(ligne + lignes);
    }
    // Un bloc opaque : type, une couche, résistance d'entrée, résultat (U), une ligne vide.
    int paroi(const QString& nature, const QString& nom, const QString& u, bool choisie = true)
    {
        place(5);
        const int l = ligne;
        feuille.fixeTexte(l, ColonneU::Paroi, nom);
        feuille.fixeTexte(l, ColonneU::Données, nature);
        feuille.fixeTexte(l, ColonneU::Composant, QStringLiteral("Résistance de sortie mur extérieur"));
        feuille.fixeTexte(l + 1, ColonneU::Composant, QStringLiteral("Béton"));
        feuille.fixeTexte(l + 2, ColonneU::Composant, QStringLiteral("Résistance d'entrée mur extérieur"));
        feuille.fixeTexte(l + 3, ColonneU::UJour, u);
        MarqueParoi(feuille, l, choisie);
        ligne += 5;
        return l;
    }
    // Un bloc de fenêtre : son U sur sa dernière ligne, ses dimensions hors tout sous sa ligne
    // de type, sa géométrie cinq lignes plus bas ; `vide` lignes vides après lui.
    int fenêtre(const QString& nom, const QString& dimensions, const QString& u, bool choisie = true, int vide = 1)
    {
        place(8 + vide);
        const int l = ligne;
        feuille.fixeTexte(l, ColonneU::Paroi, nom);
        feuille.fixeTexte(l, ColonneU::Données, QStringLiteral("Fen. Porte et Porte-fen."));
        feuille.fixeTexte(l, ColonneU::Composant, QStringLiteral("Coefficient des profils de menuiserie (Uf) :"));
        feuille.fixeTexte(l + 1, ColonneU::Composant,
                          QStringLiteral("Surface de menuiserie (m²), (hors tout : L ") + dimensions + QStringLiteral(") :"));
        feuille.fixeTexte(l + 5, ColonneU::Cachée, QStringLiteral("Vrai$1$2$3$4$0$1$") + nom);
        feuille.fixeTexte(l + 7, ColonneU::Composant, QStringLiteral("Coefficients de la fenêtre (Uw) et (Uwf) :"));
        feuille.fixeTexte(l + 7, ColonneU::UJour, u);
        MarqueParoi(feuille, l, choisie);
        ligne += 8 + vide;
        return l;
    }
    void enregistre(const QString& chemin)
    {
        MessagesScriptés m;
        ASSERT_TRUE(EcritBibliothèqueParois(feuille, chemin, {}, m));
    }
};

class SuitesNotées : public SuitesListesProjet {
public:
    void premièreEntréeChoisie(ListeDuProjet l) override { choisies << l; }
    QList<ListeDuProjet> choisies;
};

// La part des déperditions telle que la laisse la mise en page du démarrage.
struct BancListes {
    ÉtudeDéperditions d;
    MessagesScriptés messages;
    DrapeauxTraitement drapeaux;
    SuitesNotées suites;
    ServicesListesProjet services{messages, drapeaux, &suites};
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(NomBibliothèqueParois);

    BancListes()
    {
        ConstruitFeuilleDéperditions(d);
        d.parois.nouveauDessin();
    }
    bool charge(Bibliothèque& b)
    {
        b.enregistre(chemin);
        return BibliothèqueChargerFichier(d, chemin, services);
    }
    QStringList colonne(const Grille& g, int colonne, int premièreLigne = 0) const
    {
        QStringList t;
        for (int l = premièreLigne; l < g.lignes(); ++l)
            if (!g.texte(l, colonne).isEmpty())
                t << g.texte(l, colonne);
        return t;
    }
};

TEST(ListesParoisProjet, SurfaceHorsToutDUneBaie)
{
    const struct {
        const char* libellé;
        const char* surface;
    } cas[] = {
        {"Surface de menuiserie (m²), (hors tout : L 1.20 x H 1.35) :", "1.62"},
        {"Surface de menuiserie (m²), (hors tout : L 1.2 x H 1.40) :", "1.68"},
        {"Surface de menuiserie (m²), (hors tout : L 10.50 x H 1.40) :", "14.70"},
        {"Surface de menuiserie (m²), (hors tout : L 0.9 x H 2.15) :", "1.94"},
        {"Surface de menuiserie (m²) :", "0.00"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(SurfaceHorsTout(QString::fromUtf8(c.libellé)), c.surface) << c.libellé;
}

TEST(ListesParoisProjet, TypesChoisisRangesParGroupeEtDesignation)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Int.", "Cloison plâtre", "2.10");
    b.paroi("Mur Ext.", "Mur brique", "0.35");
    b.fenêtre("Fenêtre séjour", "1.20 x H 1.35", "1.40");
    b.paroi("Plaf. sous Comble.", "Plafond combles", "0.15");
    b.paroi("Mur Ext.", "Mur bloc", "0.30");
    b.paroi("Mur Ext.", "Mur non choisi", "0.50", false);
    b.fenêtre("Baie coulissante", "10.50 x H 1.40", "1.60");
    b.paroi("Plan. sur VS.", "Dalle sur vide sanitaire", "0.25");
    b.paroi("Mur Ent.", "Mur de sous-sol", "0.80");
    b.fenêtre("Porte d'entrée", "1.2 x H 1.40", "1.80");
    b.paroi("Mur ext.", "Casse différente", "0.50");
    ASSERT_TRUE(banc.charge(b));
    EXPECT_TRUE(banc.messages.montrés().isEmpty());

    const QList<EntréeRecueil> attendu = {
        {"Mur Ext.", "Mur bloc", "0.30", ""},
        {"Mur Ext.", "Mur brique", "0.35", ""},
        {"Fen. Porte et Porte-fen.", "Baie coulissante", "1.60", "14.70"},
        {"Fen. Porte et Porte-fen.", "Fenêtre séjour", "1.40", "1.62"},
        {"Fen. Porte et Porte-fen.", "Porte d'entrée", "1.80", "1.68"},
        {"Mur Int.", "Cloison plâtre", "2.10", ""},
        {"Mur Ent.", "Mur de sous-sol", "0.80", ""},
        {"Plan. sur VS.", "Dalle sur vide sanitaire", "0.25", ""},
        {"Plaf. sous Comble.", "Plafond combles", "0.15", ""},
    };
    EXPECT_EQ(banc.d.entréesRecueil(), attendu);
    const Grille& recueil = banc.d.RecueilParois();
    EXPECT_EQ(recueil.lignes(), 500);
    EXPECT_EQ(recueil.largeurColonne(ColonneRecueil::Nature), 0);
    EXPECT_EQ(recueil.largeurColonne(ColonneRecueil::Désignation), 7500);
    EXPECT_EQ(recueil.largeurColonne(ColonneRecueil::Surface), 0);
    // Les listes par nature, triées par désignation.
    EXPECT_EQ(banc.colonne(banc.d.liste(NatureListe::MursInt), ColonneRecueil::Désignation),
              (QStringList{"Cloison plâtre", "Mur de sous-sol"}));
    // Les listes des dialogues, dans l'ordre de la feuille ; l'invite d'un nouveau dessin
    // a été retirée.
    const ParoisDuProjet& p = banc.d.parois;
    EXPECT_EQ(p.typesParoi.entrées,
              (QStringList{"Cloison plâtre, (2.10 W/m².K)", "Mur brique, (0.35 W/m².K)", "Mur bloc, (0.30 W/m².K)",
                           "Mur de sous-sol, (0.80 W/m².K)"}));
    EXPECT_EQ(p.catégoriesPlancher.entrées, QStringList{"Dalle sur vide sanitaire, (0.25 W/m².K)"});
    EXPECT_EQ(p.catégoriesPlafond.entrées, QStringList{"Plafond combles, (0.15 W/m².K)"});
    EXPECT_EQ(p.typesParoi.sélection, 0);
    EXPECT_EQ(p.catégoriesPlancher.sélection, 0);
    EXPECT_EQ(p.catégoriesPlafond.sélection, 0);
    EXPECT_EQ(banc.suites.choisies,
              (QList<ListeDuProjet>{ListeDuProjet::TypesParoi, ListeDuProjet::Planchers, ListeDuProjet::Plafonds}));
    EXPECT_EQ(banc.drapeaux.EtatTraitement, 1);
    // La grille des baies, triée par texte décroissant, avec surface et géométrie.
    const Grille& baies = p.FeuilleBaiesParoi;
    EXPECT_EQ(baies.lignes(), 50);
    EXPECT_EQ(banc.colonne(baies, 0, 1),
              (QStringList{"Porte d'entrée, (1.80 W/m².K)", "Fenêtre séjour, (1.40 W/m².K)",
                           "Baie coulissante, (1.60 W/m².K)"}));
    EXPECT_EQ(baies.texte(2, 1), "0");
    EXPECT_EQ(baies.texte(2, 4), "Surface de menuiserie (m²), (hors tout : L 1.20 x H 1.35) :");
    EXPECT_EQ(baies.texte(2, 5), "Vrai$1$2$3$4$0$1$Fenêtre séjour");
    EXPECT_EQ(p.CompteurTypesBaies, 3);
    EXPECT_EQ(p.NombreTypesBaies, "3");
    // La surface notée sur la ligne de type de la bibliothèque lue.
    EXPECT_EQ(banc.d.FeuilleBibliothèque().texte(13, ColonneU::Résistance), "1.62");
}

TEST(ListesParoisProjet, BibliothequeDuProjetFaiteDesBlocs)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Plaf. sous Comble.", "Plafond", "0.15");
    b.fenêtre("Fenêtre", "1.20 x H 1.35", "1.40", true, 0); // collée au bloc suivant
    b.paroi("Mur Ext.", "Mur", "0.30");
    ASSERT_TRUE(banc.charge(b));
    const Grille& projet = banc.d.FeuilleParoisProjet();
    // Murs extérieurs (4 lignes + 2 de séparation), une ligne vide, murs intérieurs (rien),
    // une ligne, fenêtres (8 + 2), une ligne, planchers, une ligne, plafonds (4 + 2), une ligne.
    EXPECT_EQ(projet.lignes(), 6 + 1 + 1 + 10 + 1 + 1 + 6 + 1);
    EXPECT_EQ(projet.colonnes(), 14);
    EXPECT_EQ(projet.texte(0, ColonneU::Paroi), "Mur");
    EXPECT_EQ(projet.texte(3, ColonneU::UJour), "0.30");
    EXPECT_EQ(projet.format(0, ColonneU::Paroi).couleurFond, FondParoiChoisie); // formats compris
    EXPECT_EQ(projet.format(4, 0).couleurFond, Couleurs::SystèmeInfoBulle);
    EXPECT_EQ(projet.texte(8, ColonneU::Paroi), "Fenêtre");
    // La fenêtre s'arrête sur sa dernière ligne : la ligne de type du mur qui la suit n'est
    // pas prise avec elle.
    EXPECT_EQ(projet.texte(15, ColonneU::UJour), "1.40");
    EXPECT_TRUE(projet.texte(16, ColonneU::Paroi).isEmpty());
    EXPECT_EQ(projet.texte(20, ColonneU::Paroi), "Plafond");
    // Un second enregistrement ne l'allonge pas.
    ASSERT_TRUE(banc.charge(b));
    EXPECT_EQ(banc.d.FeuilleParoisProjet().lignes(), 27);
    EXPECT_EQ(banc.d.entréesRecueil().size(), 3); // et le recueil ne double rien
    EXPECT_EQ(banc.d.parois.typesParoi.nombre(), 1);
}

// Un nom par liste : le type de la bibliothèque dont le projet tient le nom sous un autre U
// (une autre surface de baie) remplace l'ancien dans le recueil et à sa place dans les
// listes des dialogues ; le nombre tapé d'une baie remplacée la suit ; les remplacements
// sont notés ; un type qui n'est plus choisi reste.
TEST(ListesParoisProjet, UnTypeParNomLeNouveauRemplaceLAncien)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Ext.", "Mur", "0.30");
    b.paroi("Mur Ext.", "Mur pignon", "0.40");
    b.paroi("Plan. sur VS.", "Dalle", "0.25");
    b.paroi("Plan. sur Sous-Sol.", "Dalle de l'atelier", "0.45");
    b.fenêtre("Fenêtre", "1 x H 1", "1.40");
    ASSERT_TRUE(banc.charge(b));
    ParoisDuProjet& p = banc.d.parois;
    EXPECT_TRUE(p.typesRemplacés.isEmpty());
    p.catégoriesPlancher.choisit(0);
    Grille& baies = p.FeuilleBaiesParoi;
    ASSERT_EQ(baies.texte(1, 0), "Fenêtre, (1.40 W/m².K)");
    baies.fixeTexte(1, 1, "2"); // deux fenêtres dans la paroi montrée

    Bibliothèque b2;
    b2.paroi("Plan. sur VS.", "Dalle", "0.22");
    b2.paroi("Mur Ext.", "Mur", "0.28");
    b2.paroi("Mur Int.", "Cloison", "2.10");
    b2.fenêtre("Fenêtre", "1 x H 2", "1.40"); // plus haute, même U
    ASSERT_TRUE(banc.charge(b2));
    EXPECT_EQ(banc.d.entréesRecueil(),
              (QList<EntréeRecueil>{{"Mur Ext.", "Mur", "0.28", ""},
                                    {"Mur Ext.", "Mur pignon", "0.40", ""},
                                    {"Fen. Porte et Porte-fen.", "Fenêtre", "1.40", "2.00"},
                                    {"Mur Int.", "Cloison", "2.10", ""},
                                    {"Plan. sur VS.", "Dalle", "0.22", ""},
                                    {"Plan. sur Sous-Sol.", "Dalle de l'atelier", "0.45", ""}}));
    EXPECT_EQ(p.typesParoi.entrées,
              (QStringList{"Mur, (0.28 W/m².K)", "Mur pignon, (0.40 W/m².K)", "Cloison, (2.10 W/m².K)"}));
    // Une pièce tient son plancher par sa place : la dalle garde la sienne.
    EXPECT_EQ(p.catégoriesPlancher.entrées,
              (QStringList{"Dalle, (0.22 W/m².K)", "Dalle de l'atelier, (0.45 W/m².K)"}));
    EXPECT_EQ(banc.colonne(baies, 0, 1), QStringList{"Fenêtre, (1.40 W/m².K)"});
    EXPECT_EQ(baies.texte(1, 1), "2");
    EXPECT_EQ(baies.texte(1, ColonneDimensionsBaie), "Surface de menuiserie (m²), (hors tout : L 1 x H 2) :");
    EXPECT_EQ(p.typesRemplacés, (QList<TypeRemplacé>{{"Dalle, (0.25 W/m².K)", "Dalle, (0.22 W/m².K)"},
                                                      {"Mur, (0.30 W/m².K)", "Mur, (0.28 W/m².K)"},
                                                      {"Fenêtre, (1.40 W/m².K)", "Fenêtre, (1.40 W/m².K)"}}));

    // Le même enregistrement une seconde fois ne remplace rien.
    ASSERT_TRUE(banc.charge(b2));
    EXPECT_TRUE(p.typesRemplacés.isEmpty());
    EXPECT_EQ(banc.d.entréesRecueil().size(), 6);
    EXPECT_EQ(p.typesParoi.nombre(), 3);
}

// Un mur extérieur et un mur intérieur peuvent porter le même nom : chacun sa liste. Quand
// l'un change de U, l'ancien texte qu'ils partageaient nomme encore l'autre : il n'est pas
// renommé dans le plan.
TEST(ListesParoisProjet, MemeNomDansLesDeuxListesDesMurs)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Ext.", "Béton 20 cm", "2.90");
    b.paroi("Mur Int.", "Béton 20 cm", "2.90");
    ASSERT_TRUE(banc.charge(b));
    EXPECT_EQ(banc.d.entréesRecueil().size(), 2);
    Bibliothèque b2;
    b2.paroi("Mur Ext.", "Béton 20 cm", "0.35");
    ASSERT_TRUE(banc.charge(b2));
    EXPECT_EQ(banc.d.entréesRecueil(), (QList<EntréeRecueil>{{"Mur Ext.", "Béton 20 cm", "0.35", ""},
                                                             {"Mur Int.", "Béton 20 cm", "2.90", ""}}));
    EXPECT_TRUE(banc.d.parois.typesRemplacés.isEmpty());
    EXPECT_EQ(banc.d.parois.typesParoi.entrées,
              (QStringList{"Béton 20 cm, (2.90 W/m².K)", "Béton 20 cm, (0.35 W/m².K)"}));
}

// Un dessin enregistré quand le projet gardait les deux U d'un même nom : le prochain
// enregistrement de la bibliothèque n'en laisse qu'un, dans le recueil et dans la liste, et
// renomme l'autre ; deux blocs choisis du même nom, le premier compte.
TEST(ListesParoisProjet, DeuxEntreesDuMemeNomNEnFontPlusQuUne)
{
    BancListes banc;
    Grille& recueil = banc.d.RecueilParois();
    const QStringList lignes[] = {{"Mur Ext.", "Mur", "0.21"}, {"Mur Ext.", "Mur", "0.19"}};
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < 3; ++c)
            recueil.fixeTexte(l, c, lignes[l][c]);
    ListeChoix& types = banc.d.parois.typesParoi;
    types.vide();
    types.ajoute("Mur, (0.21 W/m².K)");
    types.ajoute("Mur, (0.19 W/m².K)");
    types.choisit(1);
    Bibliothèque b;
    b.paroi("Mur Ext.", "Mur", "0.19");
    b.paroi("Mur Ext.", "Mur", "0.50"); // une copie du bloc, plus bas
    ASSERT_TRUE(banc.charge(b));
    EXPECT_EQ(banc.d.entréesRecueil(), (QList<EntréeRecueil>{{"Mur Ext.", "Mur", "0.19", ""}}));
    EXPECT_EQ(types.entrées, QStringList{"Mur, (0.19 W/m².K)"});
    EXPECT_EQ(types.texte(), "Mur, (0.19 W/m².K)");
    EXPECT_EQ(banc.d.parois.typesRemplacés,
              (QList<TypeRemplacé>{{"Mur, (0.21 W/m².K)", "Mur, (0.19 W/m².K)"}}));
}

// Les remplacements portés au plan : chaque champ d'un enregistrement qui est l'ancien texte
// prend le nouveau (le type d'une partie de mur, la désignation d'une baie dans ses
// cellules et dans la liste des baies, le plancher d'une pièce) ; un texte qui ne fait que
// le contenir, les autres objets et les autres types ne changent pas.
TEST(ListesParoisProjet, RemplacementsPortesAuPlan)
{
    const QString mur = "Mur, (0.30 W/m².K)", murNeuf = "Mur, (0.28 W/m².K)";
    const QString fenêtre = "Fenêtre, (1.40 W/m².K)", fenêtreNeuve = "Fenêtre, (1.30 W/m².K)";
    const QString dalle = "Dalle, (0.25 W/m².K)", dalleNeuve = "Dalle, (0.22 W/m².K)";
    const QList<TypeRemplacé> remplacés = {{mur, murNeuf}, {fenêtre, fenêtreNeuve}, {dalle, dalleNeuve}};
    const auto partie = [](const QString& type, const QString& baie, const QString& nombre) {
        PartieParoi p;
        p.numéro = 1;
        p.typeParoi = type;
        p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = "2.50";
        p.tau = "1.00";
        p.cellules = QStringList((LignesGrilleBaies - 1) * ColonnesGrilleBaies);
        p.cellules[0] = baie;
        p.cellules[1] = nombre;
        return p;
    };
    ModèlePlan plan;
    while (plan.IndiceObjetEnCours() < 4)
        (void)plan.RedimensionneVariables();
    plan.ObjetParoi[1] = *ÉcritParoi({partie(mur, fenêtre, "2"), partie("Autre mur, (0.50 W/m².K)", fenêtre, "0")});
    plan.ObjetBaies[1] = fenêtre + "£2£";
    plan.ObjetParoi[2] = *ÉcritParoi({partie("Vieux " + mur, "", "")});
    CompositionPièce composition;
    composition[0] = {dalle, "0.80", "24.00"};
    plan.ObjetPlancher[3] = *ÉcritComposition(composition);

    EXPECT_EQ(RemplaceTypesDansLePlan(plan, remplacés), 2);
    const std::optional<QList<PartieParoi>> parties = LitParoi(plan.ObjetParoi.at(1));
    ASSERT_TRUE(parties);
    EXPECT_EQ(*parties, (QList<PartieParoi>{partie(murNeuf, fenêtreNeuve, "2"),
                                            partie("Autre mur, (0.50 W/m².K)", fenêtreNeuve, "0")}));
    EXPECT_EQ(plan.ObjetBaies.at(1), fenêtreNeuve + "£2£");
    EXPECT_EQ(plan.ObjetParoi.at(2), *ÉcritParoi({partie("Vieux " + mur, "", "")}));
    const std::optional<CompositionPièce> lue = LitComposition(plan.ObjetPlancher.at(3));
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->front(), (PartieComposition{dalleNeuve, "0.80", "24.00"}));
    // Une seconde fois : rien ne change.
    EXPECT_EQ(RemplaceTypesDansLePlan(plan, remplacés), 0);
}

TEST(ListesParoisProjet, UnTypeNonCalculeNePrendPasLeUDuSuivant)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Ext.", "Mur non calculé", "");
    b.paroi("Mur Ext.", "Mur calculé", "0.30");
    ASSERT_TRUE(banc.charge(b));
    EXPECT_EQ(banc.d.parois.typesParoi.entrées,
              (QStringList{"Mur non calculé, ( W/m².K)", "Mur calculé, (0.30 W/m².K)"}));
}

TEST(ListesParoisProjet, LeNombreDeBaiesResteAvecSonType)
{
    BancListes banc;
    Bibliothèque b;
    b.fenêtre("A fenêtre", "1 x H 1", "1.40");
    b.fenêtre("B fenêtre", "1 x H 2", "1.50");
    ASSERT_TRUE(banc.charge(b));
    Grille& baies = banc.d.parois.FeuilleBaiesParoi;
    ASSERT_EQ(baies.texte(1, 0), "B fenêtre, (1.50 W/m².K)");
    baies.fixeTexte(1, 1, "3"); // trois fenêtres B dans la paroi montrée
    // Un nouveau type passe devant dans l'ordre de la feuille : B garde son nombre.
    Bibliothèque b2;
    b2.fenêtre("C fenêtre", "1 x H 1", "1.30");
    b2.fenêtre("A fenêtre", "1 x H 1", "1.40");
    b2.fenêtre("B fenêtre", "1 x H 2", "1.50");
    ASSERT_TRUE(banc.charge(b2));
    EXPECT_EQ(banc.colonne(baies, 0, 1), (QStringList{"C fenêtre, (1.30 W/m².K)", "B fenêtre, (1.50 W/m².K)",
                                                      "A fenêtre, (1.40 W/m².K)"}));
    EXPECT_EQ(baies.texte(2, 1), "3");
    EXPECT_EQ(baies.texte(1, 1), "0");
    EXPECT_EQ(baies.texte(3, 1), "0");
    EXPECT_EQ(banc.d.parois.CompteurTypesBaies, 3);
}

TEST(ListesParoisProjet, DesignationVideEtInvite)
{
    BancListes banc;
    // Le recueil tient une ligne sans désignation au milieu d'un groupe : elle ne coupe pas
    // le reste du groupe.
    Grille& recueil = banc.d.RecueilParois();
    recueil.fixeTexte(0, 0, "Mur Ext.");
    recueil.fixeTexte(0, 1, "");
    recueil.fixeTexte(0, 2, "0.40");
    recueil.fixeTexte(1, 0, "Mur Ext.");
    recueil.fixeTexte(1, 1, "Mur ancien");
    recueil.fixeTexte(1, 2, "0.60");
    banc.d.parois.typesParoi.vide();
    banc.d.parois.typesParoi.ajoute("Mur ancien, (0.60 W/m².K)");
    Bibliothèque b;
    b.paroi("Mur Ext.", "   ", "0.30"); // choisi, mais sans nom
    b.paroi("Mur Ext.", "Mur neuf", "0.20");
    ASSERT_TRUE(banc.charge(b));
    EXPECT_EQ(banc.d.entréesRecueil(), (QList<EntréeRecueil>{{"Mur Ext.", "Mur ancien", "0.60", ""},
                                                             {"Mur Ext.", "Mur neuf", "0.20", ""}}));
    // Sans l'invite, les nouvelles entrées suivent les anciennes.
    EXPECT_EQ(banc.d.parois.typesParoi.entrées, (QStringList{"Mur ancien, (0.60 W/m².K)", "Mur neuf, (0.20 W/m².K)"}));
}

TEST(ListesParoisProjet, PlusDeTypesQueLesGrillesNeDessinent)
{
    BancListes banc;
    Bibliothèque b;
    b.feuille.grille.fixeLignes(3 + 52 * 9 + 460 * 5);
    for (int i = 0; i < 52; ++i)
        b.fenêtre(QStringLiteral("Fenêtre %1").arg(i, 2, 10, QLatin1Char('0')), "1 x H 1", "1.40");
    for (int i = 0; i < 460; ++i)
        b.paroi("Mur Ext.", QStringLiteral("Mur %1").arg(i, 3, 10, QLatin1Char('0')), "0.30");
    ASSERT_TRUE(banc.charge(b));
    // Le recueil s'agrandit : tous les types y sont.
    EXPECT_EQ(banc.d.entréesRecueil().size(), 512);
    EXPECT_EQ(banc.d.RecueilParois().lignes(), 512);
    // La grille des baies garde sa taille : un message nomme les types laissés.
    ASSERT_EQ(banc.messages.montrés().size(), 1);
    const MessageMontré& m = banc.messages.montrés().first();
    EXPECT_TRUE(m.texte.startsWith("Le projet compte 52 types de fenêtres et de portes : la liste des baies du dialogue "
                                   "des parois n'en tient que 49."));
    EXPECT_TRUE(m.texte.endsWith("Fenêtre 49, (1.40 W/m².K)\r\nFenêtre 50, (1.40 W/m².K)\r\nFenêtre 51, (1.40 W/m².K)"));
    EXPECT_EQ(banc.d.parois.FeuilleBaiesParoi.lignes(), 50);
    EXPECT_EQ(banc.d.parois.CompteurTypesBaies, 49);
}

TEST(ListesParoisProjet, FichierIlliblePasDeChangement)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Ext.", "Mur", "0.30");
    ASSERT_TRUE(banc.charge(b));
    const Grille projet = banc.d.FeuilleParoisProjet();
    const QList<EntréeRecueil> recueil = banc.d.entréesRecueil();
    QFile::remove(banc.chemin);
    EXPECT_FALSE(BibliothèqueChargerFichier(banc.d, banc.chemin, banc.services));
    ASSERT_EQ(banc.messages.montrés().size(), 1);
    EXPECT_EQ(banc.messages.montrés().first().icône, IcôneMessage::Critique);
    EXPECT_TRUE(banc.d.FeuilleParoisProjet() == projet);
    EXPECT_EQ(banc.d.entréesRecueil(), recueil);
}

// --- Transfert de toute la feuille -----------------------------------------------------

TEST(TransfertParoisProjet, TouteLaFeuilleDansLOrdre)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Ext.", "Mur", "0.30", false);
    b.fenêtre("Fenêtre 1", "1.20 x H 1.35", "1.40", false);
    b.paroi("Plan. sur VS.", "Dalle", "0.25");
    b.fenêtre("Fenêtre 2", "1 x H 1", "1.50", false);
    b.paroi("mur ext.", "Casse", "0.50");
    b.paroi("Mur Ext", "Sans point", "0.50");
    b.paroi("Plaf. sous Comble.", "Plafond", "0.15");
    b.fenêtre("Fenêtre 3", "1 x H 2", "1.60", false);
    b.feuille.grille.fixeLignes(60);
    banc.d.FeuilleParoisProjet() = Grille(20, 13, 0, 0);
    TransfertParoisProjet(banc.d, b.feuille, banc.services);

    const Grille& projet = banc.d.FeuilleParoisProjet();
    EXPECT_EQ(projet.lignes(), 57);
    EXPECT_EQ(projet.colonnes(), 14);
    EXPECT_EQ(projet.texte(0, ColonneU::Paroi), "Mur");
    EXPECT_EQ(projet.texte(0, ColonneU::Données), "Mur Ext.");
    // La marque de paroi choisie suit avec les formats.
    EXPECT_EQ(projet.format(14, ColonneU::Paroi).couleurFond, FondParoiChoisie);
    const ParoisDuProjet& p = banc.d.parois;
    EXPECT_EQ(p.typesParoi.entrées, QStringList{"Mur, (0.30 W/m².K)"});
    EXPECT_EQ(p.catégoriesPlancher.entrées, QStringList{"Dalle, (0.25 W/m².K)"});
    EXPECT_EQ(p.catégoriesPlafond.entrées, QStringList{"Plafond, (0.15 W/m².K)"});
    // Les fenêtres aux lignes 1 à 3 de la grille des baies, dans l'ordre de la feuille, avec
    // leurs dimensions hors tout et leur géométrie (l'élévation d'un mur les dessine).
    const Grille& baies = p.FeuilleBaiesParoi;
    const QStringList fenêtres = {"Fenêtre 1, (1.40 W/m².K)", "Fenêtre 2, (1.50 W/m².K)", "Fenêtre 3, (1.60 W/m².K)"};
    const QStringList dimensions = {"1.20 x H 1.35", "1 x H 1", "1 x H 2"};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(baies.texte(n, 0), fenêtres[n - 1]) << n;
        EXPECT_EQ(baies.texte(n, 1), "0") << n;
        EXPECT_EQ(baies.texte(n, ColonneDimensionsBaie),
                  "Surface de menuiserie (m²), (hors tout : L " + dimensions[n - 1] + ") :")
            << n;
        EXPECT_EQ(baies.texte(n, ColonneDonnéesBaie), "Vrai$1$2$3$4$0$1$Fenêtre " + QString::number(n)) << n;
    }
    EXPECT_EQ(baies.texte(0, 0), "Désignation");
    EXPECT_EQ(baies.texte(0, 1), "Nb");
    EXPECT_EQ(p.CompteurTypesBaies, 3);
    EXPECT_EQ(banc.drapeaux.EtatTraitement, 1);
    // Le recueil connaît les types transférés : le calcul des pertes les retrouve.
    QStringList textes;
    for (const EntréeRecueil& e : banc.d.entréesRecueil())
        textes << TexteTypeParoi(e.désignation, e.u);
    for (const QString& t : p.typesParoi.entrées + p.catégoriesPlancher.entrées + p.catégoriesPlafond.entrées)
        EXPECT_TRUE(textes.contains(t)) << t.toStdString();
    EXPECT_TRUE(textes.contains("Fenêtre 1, (1.40 W/m².K)"));
    EXPECT_EQ(banc.d.entréesRecueil().at(1).surface, "1.62");
}

// Les nombres tapés dans la partie de mur montrée suivent leur type, où que la feuille le
// place ; un type que la feuille tient deux fois n'a qu'une ligne ; un type qu'elle ne
// tient plus quitte la grille ; un type que la feuille remplace (même nom, autre U) garde
// son nombre sous son nouveau texte.
TEST(TransfertParoisProjet, NombresTapesGardesParType)
{
    BancListes banc;
    Grille& baies = banc.d.parois.FeuilleBaiesParoi;
    baies.fixeTexte(1, 0, QStringLiteral("Fenêtre 2, (1.50 W/m².K)"));
    baies.fixeTexte(1, 1, QStringLiteral("2"));
    baies.fixeTexte(2, 0, QStringLiteral("Ancienne, (2.00 W/m².K)"));
    baies.fixeTexte(2, 1, QStringLiteral("1"));
    baies.fixeTexte(3, 0, QStringLiteral("Fenêtre 3, (1.70 W/m².K)"));
    baies.fixeTexte(3, 1, QStringLiteral("4"));
    Grille& recueil = banc.d.RecueilParois();
    recueil.fixeTexte(0, 0, QStringLiteral("Fen. Porte et Porte-fen."));
    recueil.fixeTexte(0, 1, QStringLiteral("Fenêtre 3"));
    recueil.fixeTexte(0, 2, QStringLiteral("1.70"));
    recueil.fixeTexte(0, 3, QStringLiteral("1.00"));
    Bibliothèque b;
    b.fenêtre("Fenêtre 1", "1.20 x H 1.35", "1.40", false);
    b.fenêtre("Fenêtre 2", "1 x H 1", "1.50", false);
    b.fenêtre("Fenêtre 2", "1 x H 1", "1.50", false);
    b.fenêtre("Fenêtre 3", "1 x H 1", "1.30", false);
    TransfertParoisProjet(banc.d, b.feuille, banc.services);

    const QList<QStringList> attendues = {{"Fenêtre 1, (1.40 W/m².K)", "0"},
                                          {"Fenêtre 2, (1.50 W/m².K)", "2"},
                                          {"Fenêtre 3, (1.30 W/m².K)", "4"},
                                          {"", ""}};
    for (int n = 1; n <= int(attendues.size()); ++n) {
        EXPECT_EQ(baies.texte(n, 0), attendues[n - 1][0]) << n;
        EXPECT_EQ(baies.texte(n, 1), attendues[n - 1][1]) << n;
    }
    EXPECT_EQ(banc.d.parois.CompteurTypesBaies, 3);
    EXPECT_EQ(banc.d.parois.typesRemplacés,
              (QList<TypeRemplacé>{{"Fenêtre 3, (1.70 W/m².K)", "Fenêtre 3, (1.30 W/m².K)"}}));
}

TEST(TransfertParoisProjet, GrilleDuProjetPlusLongueEtFeuilleVide)
{
    BancListes banc;
    Bibliothèque b;
    b.paroi("Mur Ext.", "Mur", "0.30");
    b.feuille.grille.fixeLignes(60);
    banc.d.FeuilleParoisProjet() = Grille(80, 14, 0, 0);
    banc.d.FeuilleParoisProjet().fixeTexte(79, 1, "ancien");
    banc.drapeaux.EtatTraitement = 0;
    TransfertParoisProjet(banc.d, b.feuille, banc.services);
    EXPECT_EQ(banc.d.FeuilleParoisProjet().lignes(), 80);
    EXPECT_TRUE(banc.d.FeuilleParoisProjet().texte(79, 1).isEmpty());
    EXPECT_EQ(banc.drapeaux.EtatTraitement, 0); // ni plancher ni plafond

    // Une feuille sans ligne de données, dans un projet dont ni la bibliothèque ni le recueil
    // ne tiennent de type : listes vides, sans choix. (Un type que le recueil tient sans que
    // la bibliothèque du projet le tienne reste dans les listes.)
    Bibliothèque vide;
    banc.d.FeuilleParoisProjet() = Grille(0, 14, 0, 0);
    banc.d.RecueilParois().videTextes();
    TransfertParoisProjet(banc.d, vide.feuille, banc.services);
    EXPECT_EQ(banc.d.FeuilleParoisProjet().lignes(), 0);
    EXPECT_EQ(banc.d.parois.typesParoi.nombre(), 0);
    EXPECT_EQ(banc.d.parois.typesParoi.sélection, -1);
    EXPECT_EQ(banc.d.parois.CompteurTypesBaies, 0);
}

} // namespace
