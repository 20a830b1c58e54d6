// Les marques de la bibliothèque générale sont celles du dessin, et OK ne porte au projet que
// ce que la personne a changé : sur la bibliothèque livrée, un projet de trois types (un mur
// extérieur tel que la bibliothèque le tient, une cloison que la bibliothèque a depuis
// changée, un mur qu'elle n'a pas).

#include "walls/marques_du_projet.h"

#include "core/dossier_programme.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bibliotheque_projet.h"
#include "walls/bloc_paroi.h"
#include "walls/marque_paroi.h"

#include "banc_feuille_u.h"

#include <QDir>

#include <gtest/gtest.h>

namespace essai_marques_du_projet {

namespace {

int LigneDeNature(const Grille& g, const QString& nature)
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Données) == nature)
            return r;
    return -1;
}

// La ligne de type du bloc nommé ; -1 sans lui.
int LigneDuBlocNommé(const Grille& g, const QString& nom)
{
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (g.texte(r, ColonneU::Paroi) == nom && EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)))
            return r;
    return -1;
}

// Copie le bloc qui commence en `début` de `source` à la fin du projet, suivi d'une ligne vide ;
// rend sa ligne de type dans le projet.
int CopieBloc(Grille& projet, const Grille& source, int début)
{
    const int fin = LigneRésultatBloc(source, début);
    const int ligne = projet.lignes();
    projet.fixeLignes(ligne + fin - début + 2);
    for (int r = début; r <= fin; ++r)
        for (int c = 0; c < FeuilleU::Colonnes; ++c) {
            projet.fixeFormat(ligne + r - début, c, source.format(r, c));
            projet.fixeTexte(ligne + r - début, c, source.texte(r, c));
        }
    return ligne;
}

// Les types d'une feuille, de haut en bas : « désignation (U) », suivi de « * » quand il est
// marqué.
QStringList Types(const Grille& g)
{
    QStringList types;
    for (int r = FeuilleU::LignesFixes; r < g.lignes(); ++r)
        if (EstLibelléDébutBloc(g.texte(r, ColonneU::Composant)) && !g.texte(r, ColonneU::Paroi).trimmed().isEmpty())
            types << QStringLiteral("%1 (%2)%3")
                         .arg(g.texte(r, ColonneU::Paroi), UDuBloc(g, r), EstParoiChoisie(g, r) ? "*" : "");
    return types;
}

struct Banc {
    FeuilleU générale;
    FeuilleU projet;
    int mur = -1, cloison = -1, plafond = -1;
    QString nomMur, nomCloison, nomPlafond, uMur, uCloison, uPlafond;
    const QString seul = QStringLiteral("Mur du projet seul, briques de 20 cm");

    Banc()
    {
        MessagesMuets muets;
        EXPECT_TRUE(LitBibliothèqueParois(
            générale, QDir(DossierProgramme::donnéesLivrées()).filePath(NomBibliothèqueParois), muets));
        const Grille& g = générale.grille;
        mur = LigneDeNature(g, QStringLiteral("Mur Ext."));
        cloison = LigneDeNature(g, QStringLiteral("Mur Int."));
        plafond = LigneDeNature(g, QStringLiteral("Plaf. sous Comble."));
        EXPECT_GT(mur, 0);
        EXPECT_GT(cloison, 0);
        EXPECT_GT(plafond, 0);
        nomMur = g.texte(mur, ColonneU::Paroi);
        nomCloison = g.texte(cloison, ColonneU::Paroi);
        nomPlafond = g.texte(plafond, ColonneU::Paroi);
        uMur = UDuBloc(g, mur);
        uCloison = UDuBloc(g, cloison);
        uPlafond = UDuBloc(g, plafond);
        // Le projet : le mur tel quel, la cloison d'un autre U, un mur que la bibliothèque
        // n'a pas ; dans sa disposition (sans lignes de titre).
        Grille p(0, FeuilleU::Colonnes, 0, 0);
        CopieBloc(p, g, mur);
        const int c = CopieBloc(p, g, cloison);
        p.fixeTexte(LigneRésultatBloc(p, c), ColonneU::UJour, QStringLiteral("9.99"));
        const int s = CopieBloc(p, g, mur);
        p.fixeTexte(s, ColonneU::Paroi, seul);
        // Une autre étude a laissé des marques dans la bibliothèque.
        MarqueParoi(générale, cloison, true);
        MarqueParoi(générale, plafond, true);
        RemplitFeuilleDuProjet(projet, p);
    }
};

} // namespace

TEST(MarquesDuProjet, LaBibliothequeMontreLesTypesDuDessinEtEuxSeuls)
{
    Banc b;
    ASSERT_TRUE(EstParoiChoisie(b.générale.grille, b.plafond));
    MarqueLesTypesDuProjet(b.générale, b.projet.grille);
    // Le mur, que le projet tient tel quel ; ni la cloison (le projet en a un autre U), ni le
    // plafond que l'autre étude avait marqué.
    QStringList marqués;
    for (const QString& t : Types(b.générale.grille))
        if (t.endsWith(u'*'))
            marqués << t;
    EXPECT_EQ(marqués, QStringList{QStringLiteral("%1 (%2)*").arg(b.nomMur, b.uMur)});

    // Un dessin neuf : aucune marque.
    FeuilleU neuf;
    neuf.vide();
    MarqueLesTypesDuProjet(b.générale, neuf.grille);
    for (const QString& t : Types(b.générale.grille))
        EXPECT_FALSE(t.endsWith(u'*')) << t.toStdString();
}

TEST(MarquesDuProjet, LeProjetNePrendQueCeQueLaPersonneAChange)
{
    enum class Geste { Rien, PoseEtÔte, ChangeUnBlocNonChoisi, MarqueLePlafond, MarqueLaCloison, ÔteLeMur, ChangeLeMur };
    struct Cas {
        const char* quoi;
        Geste geste;
        bool projetChangé;
        QStringList types; // les types choisis, dans l'ordre : « désignation (U) »
    };
    Banc b0;
    const QString mur = QStringLiteral("%1 (%2)*").arg(b0.nomMur, b0.uMur);
    const QString cloisonDuProjet = QStringLiteral("%1 (9.99)*").arg(b0.nomCloison);
    const QString cloison = QStringLiteral("%1 (%2)*").arg(b0.nomCloison, b0.uCloison);
    const QString seul = QStringLiteral("%1 (%2)*").arg(b0.seul, b0.uMur);
    const QString plafond = QStringLiteral("%1 (%2)*").arg(b0.nomPlafond, b0.uPlafond);
    const Cas cas[] = {
        {"rien", Geste::Rien, false, {}},
        {"une marque posée puis ôtée", Geste::PoseEtÔte, false, {}},
        {"un bloc non choisi changé", Geste::ChangeUnBlocNonChoisi, false, {}},
        {"le plafond marqué", Geste::MarqueLePlafond, true, {mur, cloisonDuProjet, seul, plafond}},
        {"la cloison de la bibliothèque marquée", Geste::MarqueLaCloison, true, {mur, cloison, seul}},
        {"la marque du mur ôtée", Geste::ÔteLeMur, true, {cloisonDuProjet, seul}},
        {"le mur changé", Geste::ChangeLeMur, true, {mur, cloisonDuProjet, seul}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        MarqueLesTypesDuProjet(b.générale, b.projet.grille);
        const Grille ouverture = b.générale.grille;
        switch (c.geste) {
        case Geste::Rien: break;
        case Geste::PoseEtÔte:
            BasculeMarqueParoi(b.générale, b.plafond);
            BasculeMarqueParoi(b.générale, b.plafond);
            break;
        case Geste::ChangeUnBlocNonChoisi:
            b.générale.fixeTexte(b.plafond + 1, ColonneU::Composant, QStringLiteral("Plâtre renommé"));
            break;
        case Geste::MarqueLePlafond: BasculeMarqueParoi(b.générale, b.plafond); break;
        case Geste::MarqueLaCloison: BasculeMarqueParoi(b.générale, b.cloison); break;
        case Geste::ÔteLeMur: BasculeMarqueParoi(b.générale, b.mur); break;
        case Geste::ChangeLeMur:
            b.générale.fixeTexte(b.mur + 1, ColonneU::Composant, QStringLiteral("Enduit renommé"));
            break;
        }
        const std::optional<FeuilleU> choisis = TypesChoisisAprès(&ouverture, b.générale.grille, b.projet.grille);
        ASSERT_EQ(choisis.has_value(), c.projetChangé);
        if (!choisis)
            continue;
        EXPECT_EQ(Types(choisis->grille), c.types);
        // Le mur changé : son bloc est celui de la bibliothèque ; sinon celui du projet.
        const int r = LigneDuBlocNommé(choisis->grille, b.nomMur);
        if (r > 0) {
            EXPECT_EQ(choisis->texte(r + 1, ColonneU::Composant) == QStringLiteral("Enduit renommé"),
                      c.geste == Geste::ChangeLeMur);
        }
    }
}

} // namespace essai_marques_du_projet
