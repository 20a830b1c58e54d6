// De la feuille des coefficients U au dessin et retour : une feuille remplie au clavier,
// la bibliothèque générale enregistrée, la bibliothèque du projet ouverte, changée et rendue
// au projet, le dessin enregistré puis rouvert ; les listes de parois du projet sont les
// mêmes.

#include "dossier_essai.h"

#include "core/messages.h"
#include "heatloss/feuille_deperditions.h"
#include "heatloss/recueil_parois.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"
#include "mainwindow/passages_parois.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bloc_paroi.h"
#include "walls/commandes_feuille_u.h"
#include "walls/fenetre_feuille_u.h"
#include "walls/marque_paroi.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct BancÉtude {
    DossierEssai dossier;
    Etude étude;
    MessagesScriptés messages;
    QString chemin = dossier.chemin(NomBibliothèqueParois);
    PassagesParoisÉtude passages{étude, messages};
    ServicesFeuilleU services{messages, passages, étude.plan.drapeaux};
    FeuilleU& feuille = étude.parois.feuilleU;
    FenêtreFeuilleU fenêtre{feuille, services, chemin};
    CommandesFeuilleU commandes{feuille, services};

    BancÉtude()
    {
        ConstruitFeuilleDéperditions(étude.déperditions);
        étude.déperditions.parois.nouveauDessin();
    }
    // La bibliothèque générale ouverte comme la fenêtre l'ouvre : chargée la première fois,
    // ses marques celles du projet à chaque fois.
    void ouvre()
    {
        fenêtre.Form_Load();
        fenêtre.ouverture();
        fenêtre.Form_Activate();
    }
    // Un clic sur la cellule.
    void clic(int ligne, int colonne) { Clic(feuille, commandes, ligne, colonne); }
    static void Clic(FeuilleU& f, CommandesFeuilleU& c, int ligne, int colonne)
    {
        f.grille.fixeCellule(ligne, colonne);
        c.MshFlexGrid_Click();
    }
    // Tape le texte dans la cellule et le valide par Entrée.
    void tape(int ligne, int colonne, const QString& texte) { Tape(feuille, commandes, ligne, colonne, texte); }
    static void Tape(FeuilleU& f, CommandesFeuilleU& c, int ligne, int colonne, const QString& texte)
    {
        Clic(f, c, ligne, colonne);
        c.MSHFlexGrid_KeyPress(texte.at(0).unicode(), texte.left(1));
        c.Text1_Change(texte);
        c.Text1_KeyDown(CodeTouche::Entrée);
    }
    // La nature choisie dans la liste du clic droit sur le nom de la ligne.
    void nature(int ligne, const QString& nature)
    {
        clic(ligne, ColonneU::Paroi);
        ASSERT_TRUE(commandes.MSHFlexGrid_MouseDown(BoutonSouris::Droit, 0).liste);
        commandes.Combo3_Click(nature);
    }
    void choisit(int ligne)
    {
        clic(ligne, ColonneU::Paroi);
        commandes.MSHFlexGrid_KeyDown(CodeTouche::F7, 0);
    }
    int premièreLigneDeNature(const QString& nature) const
    {
        for (int r = FeuilleU::LignesFixes; r < feuille.lignes(); ++r)
            if (feuille.texte(r, ColonneU::Données) == nature)
                return r;
        return -1;
    }
    int premièreLigneLibre() const
    {
        int dernière = FeuilleU::LignesFixes;
        for (int r = FeuilleU::LignesFixes; r < feuille.lignes(); ++r)
            for (int c = 0; c < FeuilleU::Colonnes; ++c)
                if (!feuille.texte(r, c).isEmpty())
                    dernière = r;
        return dernière + 3;
    }
};

QStringList triée(QStringList l)
{
    std::sort(l.begin(), l.end());
    return l;
}

QStringList textes(const Grille& g)
{
    QStringList t;
    for (int l = 0; l < g.lignes(); ++l)
        t << g.ligneTextes(l).join(u'\t');
    return t;
}

TEST(ListesParoisEtude, DeLaFeuilleAuDessinEtRetour)
{
    BancÉtude b;
    b.ouvre();
    ASSERT_TRUE(b.messages.montrés().isEmpty());

    // Un mur neuf tapé dans la feuille, puis une fenêtre dont la saisie et le calcul
    // auraient écrit les dimensions et le U.
    const int mur = b.premièreLigneLibre();
    b.nature(mur, QStringLiteral("Mur Ext."));
    b.tape(mur, ColonneU::Paroi, QStringLiteral("Mur d'essai en brique"));
    b.tape(mur + 1, ColonneU::Composant, QStringLiteral("Brique creuse"));
    b.tape(mur + 1, ColonneU::Épaisseur, QStringLiteral("0,20"));
    b.tape(mur + 1, ColonneU::Conductivité, QStringLiteral("0.40"));
    ASSERT_EQ(UDuBloc(b.feuille.grille, mur), "1.49");
    const int fenêtre = b.premièreLigneLibre();
    b.nature(fenêtre, QStringLiteral("Fen. Porte et Porte-fen."));
    b.feuille.fixeTexte(fenêtre, ColonneU::Paroi, QStringLiteral("Fenêtre d'essai"));
    b.feuille.fixeTexte(fenêtre + 1, ColonneU::Composant,
                        QStringLiteral("Surface de menuiserie (m²), (hors tout : L 1.20 x H 1.35) :"));
    b.feuille.fixeTexte(fenêtre + 5, ColonneU::Cachée, QStringLiteral("Vrai$1.20$1.35$0$0$0$0"));
    b.feuille.fixeTexte(fenêtre + 17, ColonneU::UJour, QStringLiteral("1.40"));
    ASSERT_EQ(UDuBloc(b.feuille.grille, fenêtre), "1.40");
    // Les parois choisies pour le projet : les deux nouvelles et une de chaque nature livrée.
    for (const QString& n : {QStringLiteral("Mur Ext."), QStringLiteral("Mur Int."), QStringLiteral("Mur Ent."),
                             QStringLiteral("Plan. sur VS."), QStringLiteral("Plaf. sous Comble.")}) {
        const int r = b.premièreLigneDeNature(n);
        ASSERT_GE(r, 0) << n.toStdString();
        b.choisit(r);
    }
    b.choisit(mur);
    b.choisit(fenêtre);
    ASSERT_TRUE(EstParoiChoisie(b.feuille.grille, fenêtre));

    // OK : la bibliothèque générale enregistrée, les listes du projet faites des types
    // choisis.
    ASSERT_TRUE(b.fenêtre.Command2_Click());
    const ÉtudeDéperditions& d = b.étude.déperditions;
    ASSERT_EQ(d.entréesRecueil().size(), 7);
    EXPECT_TRUE(d.parois.typesParoi.entrées.contains("Mur d'essai en brique, (1.49 W/m².K)"));
    EXPECT_EQ(d.parois.FeuilleBaiesParoi.texte(1, 0), "Fenêtre d'essai, (1.40 W/m².K)");
    EXPECT_EQ(d.parois.FeuilleBaiesParoi.texte(1, 4), "Surface de menuiserie (m²), (hors tout : L 1.20 x H 1.35) :");

    // La fenêtre fermée par sa case sans changement, puis rouverte : la même feuille, les
    // types du projet marqués.
    ASSERT_TRUE(b.fenêtre.Form_QueryUnload());
    b.ouvre();
    EXPECT_EQ(b.feuille.texte(mur, ColonneU::Paroi), "Mur d'essai en brique");
    EXPECT_TRUE(EstParoiChoisie(b.feuille.grille, mur));
    EXPECT_EQ(UDuBloc(b.feuille.grille, mur), "1.49");
    ASSERT_TRUE(b.fenêtre.Form_QueryUnload());
    EXPECT_TRUE(b.messages.montrés().isEmpty()) << b.messages.textes().join(u'\n').toStdString();

    // La bibliothèque du projet (mode « projet »), sa propre feuille, chargée du projet à
    // chaque ouverture comme la fenêtre principale l'ouvre : les blocs des sept types
    // choisis, et non toute la bibliothèque générale ; fermée sans changement, elle ne change
    // rien.
    struct BibliothèqueDuProjet {
        FeuilleU feuille;
        FenêtreFeuilleU fenêtre;
        CommandesFeuilleU commandes;
        explicit BibliothèqueDuProjet(BancÉtude& b) : fenêtre(feuille, b.services, b.chemin), commandes(feuille, b.services)
        {
            feuille.ModeBibliothèqueParois = ModeBibliothèque::Projet;
            fenêtre.Form_Load();
            fenêtre.ouverture();
            fenêtre.Form_Activate();
        }
        QStringList lignesDeType() const
        {
            QStringList noms;
            for (int r = FeuilleU::LignesFixes; r < feuille.lignes(); ++r)
                if (EstLibelléDébutBloc(feuille.texte(r, ColonneU::Composant)))
                    noms << feuille.texte(r, ColonneU::Paroi);
            return noms;
        }
    };
    const Grille projetAvant = d.FeuilleParoisProjet();
    const QStringList typesAvant = d.parois.typesParoi.entrées;
    int ligneMur = -1;
    {
        BibliothèqueDuProjet p(b);
        ASSERT_TRUE(p.fenêtre.bibliothèqueProjet());
        EXPECT_EQ(p.lignesDeType().size(), 7) << p.lignesDeType().join(u'\n').toStdString();
        ASSERT_TRUE(p.fenêtre.Form_QueryUnload());
        EXPECT_EQ(textes(d.FeuilleParoisProjet()), textes(projetAvant));
        EXPECT_EQ(d.parois.typesParoi.entrées, typesAvant);
    }

    // Changée : la brique du mur d'essai passe à 0.25 m, ΣR = 0.040 + 0.625 + 0.130 = 0.795,
    // U 1.26 ; le projet prend le mur sous son nouveau U, une seule fois (fermée par sa case,
    // « Oui » à la question).
    {
        BibliothèqueDuProjet p(b);
        ASSERT_GE(p.lignesDeType().indexOf(QStringLiteral("Mur d'essai en brique")), 0);
        for (int r = FeuilleU::LignesFixes; r < p.feuille.lignes() && ligneMur < 0; ++r)
            if (p.feuille.texte(r, ColonneU::Paroi) == u"Mur d'essai en brique")
                ligneMur = r;
        BancÉtude::Tape(p.feuille, p.commandes, ligneMur + 1, ColonneU::Épaisseur, QStringLiteral("0,25"));
        ASSERT_EQ(UDuBloc(p.feuille.grille, ligneMur), "1.26");
        ASSERT_TRUE(p.fenêtre.Form_QueryUnload());
    }
    EXPECT_EQ(b.messages.textes(), QStringList{QuestionChangementsGardés()});
    EXPECT_TRUE(d.parois.typesParoi.entrées.contains("Mur d'essai en brique, (1.26 W/m².K)"));
    EXPECT_FALSE(d.parois.typesParoi.entrées.contains("Mur d'essai en brique, (1.49 W/m².K)"));
    EXPECT_EQ(d.parois.CompteurTypesBaies, 1);

    // Le dessin enregistré et rouvert dans une autre étude.
    Etude lue;
    QString erreur;
    ASSERT_TRUE(LitFichierDessin(ÉcritFichierDessin(b.étude), lue, &erreur)) << erreur.toStdString();
    const ÉtudeDéperditions& l = lue.déperditions;
    EXPECT_EQ(l.entréesRecueil(), d.entréesRecueil());
    EXPECT_EQ(textes(l.RecueilParois()), textes(d.RecueilParois()));
    EXPECT_EQ(textes(l.FeuilleParoisProjet()), textes(d.FeuilleParoisProjet()));
    const int ligneMurProjet = ligneMur - FeuilleU::LignesFixes;
    EXPECT_EQ(l.FeuilleParoisProjet().texte(ligneMurProjet, ColonneU::Paroi), u"Mur d'essai en brique");
    EXPECT_EQ(l.FeuilleParoisProjet().format(ligneMurProjet, ColonneU::Paroi).couleurFond, FondParoiChoisie);
    EXPECT_EQ(textes(l.parois.FeuilleBaiesParoi), textes(d.parois.FeuilleBaiesParoi));
    EXPECT_EQ(l.parois.NombreTypesBaies, d.parois.NombreTypesBaies);
    EXPECT_EQ(l.parois.CompteurTypesBaies, d.parois.CompteurTypesBaies);
    // Les listes des dialogues : les mêmes entrées (le transfert les range dans l'ordre de la
    // feuille, la relecture dans celui du recueil).
    EXPECT_EQ(triée(l.parois.typesParoi.entrées), triée(d.parois.typesParoi.entrées));
    EXPECT_EQ(triée(l.parois.catégoriesPlancher.entrées), triée(d.parois.catégoriesPlancher.entrées));
    EXPECT_EQ(triée(l.parois.catégoriesPlafond.entrées), triée(d.parois.catégoriesPlafond.entrées));
    // Chaque entrée offerte se retrouve dans le recueil pour le calcul des pertes.
    QStringList connus;
    for (const EntréeRecueil& e : l.entréesRecueil())
        connus << TexteTypeParoi(e.désignation, e.u);
    for (const QString& t : l.parois.typesParoi.entrées + l.parois.catégoriesPlancher.entrées
                                + l.parois.catégoriesPlafond.entrées)
        EXPECT_TRUE(connus.contains(t)) << t.toStdString();
    EXPECT_TRUE(connus.contains("Fenêtre d'essai, (1.40 W/m².K)"));
}

} // namespace
