// L'état du dialogue des parois sans fenêtre : l'ouverture d'un mur (avec ou sans
// enregistrement), les parties et leurs onglets, les saisies des hauteurs, de Tau et des
// baies, le retour du sélecteur de Tau et des bibliothèques, la fermeture (enregistrement,
// liste des baies, genre du trait, recalcul des pièces) et la fin du programme.

#include "paroi_essai.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/liste_choix.h"
#include "heatloss/listes_parois_projet.h"

#include <gtest/gtest.h>

#include <optional>

namespace essai_etat_paroi {

using namespace ParoiEssai;

namespace {

// Une partie écrite à la main : type, trois hauteurs, Tau et nombres des trois baies.
PartieParoi Partie(int k, const QString& type, const QString& h, const QString& tau, QList<int> nombres,
                   int lignes = LignesGrilleBaies)
{
    PartieParoi p;
    p.numéro = k;
    p.typeParoi = type;
    p.hauteurDébut = p.hauteurMilieu = p.hauteurFin = h;
    p.tau = tau;
    p.cellules = QStringList((lignes - 1) * ColonnesGrilleBaies);
    // Comme le dialogue les écrit : chaque type avec ses cellules de construction.
    const QString types[] = {Fenêtre, PorteFenêtre, Porte};
    const QList<ConstructionBaie> construction = ConstructionsBaies();
    for (int i = 0; i < 3; ++i) {
        p.cellules[i * ColonnesGrilleBaies] = types[i];
        p.cellules[i * ColonnesGrilleBaies + 1] = QString::number(nombres.value(i));
        p.cellules[i * ColonnesGrilleBaies + ColonneDimensionsBaie] = construction[i].dimensions;
        p.cellules[i * ColonnesGrilleBaies + ColonneDonnéesBaie] = construction[i].données;
    }
    return p;
}

QString Écrit(const QList<PartieParoi>& parties)
{
    const Résultat<QString> r = ÉcritParoi(parties);
    return r ? *r : QString();
}

} // namespace

TEST(EtatParoi, MurSansEnregistrement)
{
    struct Cas {
        int k;
        QString type, tau, légende;
    };
    const Cas cas[] = {
        {1, Béton, QStringLiteral("1.00"), QStringLiteral("Identification de la paroi (Longueur = 12.50 m) :")},
        {2, Plâtre, QStringLiteral("0.00"), QStringLiteral("Identification de la paroi (Longueur = 4.00 m) :")},
        {3, Béton, QStringLiteral("1.00"), QStringLiteral("Identification de la paroi (Longueur = 10.00 m) :")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        Banc b;
        b.état.tau = QStringLiteral("0.55");
        b.baies().fixeTexte(2, 1, QStringLiteral("7"));
        b.baies().fixeTexte(9, 1, QStringLiteral("  "));
        ASSERT_TRUE(b.ouvre(c.k));
        EXPECT_EQ(b.état.nombreOnglets, 1);
        EXPECT_EQ(b.état.onglet, 0);
        EXPECT_EQ(b.état.typeChoisi(), c.type);
        EXPECT_EQ(b.état.tau, c.tau);
        EXPECT_EQ(b.état.légende, c.légende);
        for (const QString& h : b.état.hauteurs)
            EXPECT_EQ(h, u"2.50");
        for (int l = 1; l <= 3; ++l)
            EXPECT_EQ(b.baies().texte(l, 1), u"0") << l;
        // Une ligne sans type garde son nombre tel quel.
        EXPECT_EQ(b.baies().texte(9, 1), u"  ");
        EXPECT_EQ(b.état.murÉdité(), c.k);
        EXPECT_EQ(b.services.commandesCachées, 1);
        EXPECT_TRUE(b.services.messagesNotés.montrés().isEmpty());
    }
}

TEST(EtatParoi, OuvertureRefuseeHorsDuPlan)
{
    Banc b;
    for (int k : {-1, 0, 5, 400}) {
        EXPECT_FALSE(b.ouvre(k)) << k;
        EXPECT_EQ(b.état.murÉdité(), -1);
    }
}

TEST(EtatParoi, SansTypeChargeLaBibliothequeEstDemandee)
{
    Banc b;
    ParoisDuProjet& p = b.déperditions.parois;
    p.typesParoi.vide();
    p.typesParoi.ajoute(ParoisDuProjet::InviteTypesParoi());
    p.typesParoi.choisit(0);
    // La bibliothèque charge les types ; pendant qu'elle est ouverte, le traitement est marqué.
    qint16 pendant = -1;
    b.services.pendantBibliothèque = [&](ModeBibliothèque) {
        pendant = b.plan.drapeaux.EtatTraitement;
        RemplitProjet(b.déperditions);
    };
    ASSERT_TRUE(b.ouvre(1));
    ASSERT_EQ(b.services.bibliothèques.size(), 1);
    EXPECT_EQ(b.services.bibliothèques.front(), ModeBibliothèque::Générale);
    EXPECT_EQ(pendant, 1);
    EXPECT_EQ(b.plan.drapeaux.EtatTraitement, 0);
    EXPECT_EQ(b.état.typeChoisi(), Béton);
}

TEST(EtatParoi, BibliothequeMontreeUneFoisALaCreation)
{
    ModèlePlan plan;
    PosePlan(plan);
    ÉtudeDéperditions d;
    d.parois.nouveauDessin();
    ServicesNotés services;
    plan.ObjetSélectionné = 1;
    ÉtatParoi état(plan, d, services);
    ASSERT_EQ(état.typeChoisi(), ParoisDuProjet::InviteTypesParoi());
    // La création puis la première ouverture : une seule feuille, que l'on ferme sans
    // rien charger.
    état.Initialisation(0xE0E0E0, 0xFFFFFF);
    ASSERT_TRUE(état.ouvre());
    EXPECT_EQ(services.bibliothèques.size(), 1);
    EXPECT_EQ(plan.drapeaux.EtatTraitement, 0);
    // Une ouverture suivante la montre de nouveau.
    ASSERT_TRUE(état.ouvre());
    EXPECT_EQ(services.bibliothèques.size(), 2);
    // Fermé sans type chargé : le trait garde son genre.
    ASSERT_TRUE(état.Form_QueryUnload());
    EXPECT_EQ(plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
}

// La bibliothèque refermée sans choix vide la liste des types (son chargement retire
// l'invite) : l'invite y revient, choisie, chaque ouverture rouvre la bibliothèque, et le
// mur s'enregistre sans type plutôt qu'avec le texte de l'invite.
TEST(EtatParoi, InviteGardeeTantQueLeProjetNaPasDeType)
{
    ModèlePlan plan;
    PosePlan(plan);
    ÉtudeDéperditions d;
    d.parois.nouveauDessin();
    ServicesNotés services;
    services.pendantBibliothèque = [&](ModeBibliothèque) { d.parois.typesParoi.vide(); };
    plan.ObjetSélectionné = 1;
    ÉtatParoi état(plan, d, services);
    état.Initialisation(0xE0E0E0, 0xFFFFFF);
    EXPECT_EQ(d.parois.typesParoi.entrées, QStringList{ParoisDuProjet::InviteTypesParoi()});
    ASSERT_TRUE(état.ouvre());
    EXPECT_EQ(état.typeChoisi(), ParoisDuProjet::InviteTypesParoi());
    ASSERT_TRUE(état.Form_QueryUnload());
    const auto parties = LitParoi(plan.ObjetParoi.at(1));
    ASSERT_TRUE(parties);
    EXPECT_EQ(parties->front().typeParoi, QString());
    // Les murs suivants : la bibliothèque rouverte à chaque ouverture, l'invite gardée, y
    // compris après les boutons des bibliothèques.
    for (int k : {3, 1}) {
        plan.ObjetSélectionné = qint16(k);
        ASSERT_TRUE(état.ouvre());
        EXPECT_EQ(état.typeChoisi(), ParoisDuProjet::InviteTypesParoi());
        état.bibliothèque(ModeBibliothèque::Projet);
        EXPECT_EQ(état.typeChoisi(), ParoisDuProjet::InviteTypesParoi());
        ASSERT_TRUE(état.Form_QueryUnload());
    }
    EXPECT_EQ(services.bibliothèques.size(), 5);
}

TEST(EtatParoi, EnregistrementEtListeDesBaies)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(1));
    b.compte(Fenêtre, 3, 1);     // 3 puis 2
    b.compte(PorteFenêtre, 0, 2); // jamais sous 0
    EXPECT_EQ(b.baies().texte(b.ligne(PorteFenêtre), 1), u"0");
    // Une ligne sans désignation ne change pas.
    b.baies().fixeCellule(7, 1);
    EXPECT_FALSE(b.état.appuiBaie(true));
    EXPECT_EQ(b.baies().texte(7, 1), QString());
    // L'en-tête n'est jamais compté.
    b.baies().fixeCellule(0, 1);
    EXPECT_FALSE(b.état.appuiBaie(false));
    EXPECT_EQ(b.baies().texte(0, 1), u"Nb");

    b.baies().fixeTexte(8, 1, QString()); // un nombre blanc sur une ligne sans type
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const QString& paroi = b.plan.ObjetParoi.at(1);
    EXPECT_EQ(paroi.count(SéparateurParties), 496);
    EXPECT_EQ(b.plan.ObjetBaies.at(1), Fenêtre + QStringLiteral("£2£"));
    EXPECT_EQ(b.baies().texte(8, 1), u"0");
    const auto parties = LitParoi(paroi);
    ASSERT_TRUE(parties);
    ASSERT_EQ(parties->size(), 1);
    const PartieParoi& p = parties->front();
    EXPECT_EQ(p.numéro, 1);
    EXPECT_EQ(p.typeParoi, Béton);
    EXPECT_EQ(p.hauteurMilieu, u"2.50");
    EXPECT_EQ(p.tau, u"1.00");
    EXPECT_EQ(p.cellules[0], Fenêtre);
    EXPECT_EQ(p.cellules[1], u"2");
    EXPECT_EQ(p.cellules[4], Dimensions(QStringLiteral("1.20"), QStringLiteral("1.35")));
    EXPECT_EQ(b.services.recalculs, 1);
    EXPECT_EQ(b.services.sélectionsTrait, QList<int>{1});
    EXPECT_EQ(b.état.murÉdité(), -1);
}

TEST(EtatParoi, TroisPartiesGardeesChacuneASaPlace)
{
    Banc b;
    const QList<PartieParoi> parties = {
        Partie(1, Béton, QStringLiteral("1.00"), QStringLiteral("1.00"), {2, 0, 0}),
        Partie(1, Brique, QStringLiteral("1.50"), QStringLiteral("0.80"), {0, 1, 0}),
        Partie(1, Plâtre, QStringLiteral("0.40"), QStringLiteral("0.20"), {0, 0, 1}),
    };
    const QString enregistrement = Écrit(parties);
    b.plan.ObjetParoi[1] = enregistrement;
    ASSERT_TRUE(b.ouvre(1));
    EXPECT_EQ(b.état.nombreOnglets, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(b.état.PartiesParoi[std::size_t(i)], Écrit({parties[i]})) << i;
    EXPECT_EQ(b.état.typeChoisi(), Béton);
    EXPECT_EQ(b.baies().texte(b.ligne(Fenêtre), 1), u"2");

    b.état.montreOnglet(1);
    EXPECT_EQ(b.état.typeChoisi(), Brique);
    EXPECT_EQ(b.état.hauteurs[1], u"1.50");
    EXPECT_EQ(b.état.tau, u"0.80");
    EXPECT_EQ(b.baies().texte(b.ligne(Fenêtre), 1), u"0");
    EXPECT_EQ(b.baies().texte(b.ligne(PorteFenêtre), 1), u"1");
    // La boîte d'aide de la fenêtre principale remontre l'aide du mur, non sa partie.
    EXPECT_EQ(b.services.aidesParoi.last(), 1);

    // La seconde partie est fermée montrée : le mur garde ses trois parties, la liste des
    // baies est celle de la première, le trait prend le genre de la première.
    ASSERT_TRUE(b.état.Form_QueryUnload());
    EXPECT_EQ(b.plan.ObjetParoi.at(1), enregistrement);
    EXPECT_EQ(b.plan.ObjetBaies.at(1), Fenêtre + QStringLiteral("£2£"));
    EXPECT_EQ(b.état.onglet, 0);
    EXPECT_EQ(b.état.nombreOnglets, 1);
    EXPECT_EQ(b.plan.ObjetType.at(1).texte(), TypesObjets::MurExtérieur);
}

TEST(EtatParoi, HauteurTapeeSansEntreeGardeeAuChangementDOnglet)
{
    Banc b;
    b.plan.ObjetParoi[1] = Écrit({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), {}),
                                  Partie(1, Brique, QStringLiteral("1.00"), QStringLiteral("1.00"), {}),
                                  Partie(1, Brique, QStringLiteral("0.50"), QStringLiteral("1.00"), {})});
    ASSERT_TRUE(b.ouvre(1));
    b.état.montreOnglet(1);
    b.état.changeHauteur(1, QStringLiteral("1.80")); // sans Entrée
    b.état.montreOnglet(2);
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const auto lues = LitParoi(b.plan.ObjetParoi.at(1));
    ASSERT_TRUE(lues);
    ASSERT_EQ(lues->size(), 3);
    EXPECT_EQ(lues->at(1).hauteurMilieu, u"1.80");
    EXPECT_EQ(lues->at(2).hauteurMilieu, u"0.50");
}

// La valeur d'une partie que sa boîte refuserait si on la tapait, que « Valider » refuse :
// la partie montrée se lit dans ses boîtes (ce qu'on y a tapé), les autres dans leur
// enregistrement ; la première dans l'ordre des onglets, puis des boîtes (XY1, moyenne,
// XY2, Tau), avec le refus de la saisie.
TEST(EtatParoi, ValeurGardeeQueSaBoiteRefuserait)
{
    struct Cas {
        const char* quoi;
        QStringList hauteurs, taus; // des trois parties (une hauteur pour ses trois boîtes)
        int onglet;                 // la partie montrée
        QString tapée;              // hauteur moyenne tapée dans la partie montrée, ou rien
        std::optional<ÉtatParoi::ValeurRefusée> attendue;
    };
    const QString nulle = QStringLiteral("« Hauteur sous plafond (m) en XY1 » : 0 m n'est pas une valeur possible.");
    const Cas cas[] = {
        {"toutes se tapent", {"2.50", "1.00", "0.50"}, {"1.00", "0.80", "0.20"}, 0, {}, std::nullopt},
        {"hauteurs nulles d'une partie cachée", {"2.50", "0", "0"}, {"1.00", "0.80", "0.20"}, 0, {},
         ÉtatParoi::ValeurRefusée{1, 0, nulle}},
        {"hauteurs nulles de la partie montrée", {"2.50", "0", "0.50"}, {"1.00", "0.80", "0.20"}, 1, {},
         ÉtatParoi::ValeurRefusée{1, 0, nulle}},
        {"hauteur tapée sur les hauteurs nulles montrées", {"2.50", "0", "0.50"}, {"1.00", "0.80", "0.20"}, 1,
         QStringLiteral("2.40"), std::nullopt},
        {"Tau hors de sa plage", {"2.50", "1.00", "0.50"}, {"1.00", "19.5", "0.20"}, 0, {},
         ÉtatParoi::ValeurRefusée{1, 3, QStringLiteral("« Coefficient Tau » : 19.5 n'est pas une valeur possible.")}},
        {"troisième décimale", {"2.50", "1.00", "2.125"}, {"1.00", "0.80", "0.20"}, 0, {},
         ÉtatParoi::ValeurRefusée{2, 0, QStringLiteral("« Hauteur sous plafond (m) en XY1 » : 2.125 a plus de "
                                                       "deux décimales.")}},
        {"hauteur vide", {"", "1.00", "0.50"}, {"1.00", "0.80", "0.20"}, 2, {},
         ÉtatParoi::ValeurRefusée{0, 0, QStringLiteral("« Hauteur sous plafond (m) en XY1 » : une valeur doit être "
                                                       "tapée.")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        QList<PartieParoi> parties;
        for (int i = 0; i < 3; ++i)
            parties << Partie(1, Béton, c.hauteurs[i], c.taus[i], {});
        b.plan.ObjetParoi[1] = Écrit(parties);
        ASSERT_TRUE(b.ouvre(1));
        b.état.montreOnglet(c.onglet);
        if (!c.tapée.isEmpty()) {
            b.état.changeHauteur(1, c.tapée);
            b.état.valideHauteur(1);
        }
        const std::optional<ÉtatParoi::ValeurRefusée> r = b.état.valeurRefusée();
        ASSERT_EQ(r.has_value(), c.attendue.has_value());
        if (!r)
            continue;
        EXPECT_EQ(r->onglet, c.attendue->onglet);
        EXPECT_EQ(r->boîte, c.attendue->boîte);
        EXPECT_TRUE(r->refus.startsWith(c.attendue->refus + u'\n')) << r->refus.toStdString();
        EXPECT_TRUE(r->refus.contains(QStringLiteral("Le champ accepte "))) << r->refus.toStdString();
    }
}

TEST(EtatParoi, LegendesDesOnglets)
{
    EXPECT_EQ(TextesParoi::LégendeOnglet(0, 1), u"Partie 1");
    EXPECT_EQ(TextesParoi::LégendeOnglet(0, 4), u"Partie 1");
    EXPECT_EQ(TextesParoi::LégendeOnglet(0, 5), u"    Partie 1");
    EXPECT_EQ(TextesParoi::LégendeOnglet(1, 5), u"Partie 2");
    EXPECT_EQ(TextesParoi::LégendeOnglet(4, 5), u"Partie 5");
}

TEST(EtatParoi, GenreDuTraitSelonLaPremierePartie)
{
    struct Cas {
        int k;
        QString type;
        QString typeObjet, famille;
        double épaisseur, couleur;
    };
    const Cas cas[] = {
        {2, Béton, TypesObjets::MurExtérieur, QStringLiteral("Mur"), 4, 9498256},
        {2, Brique, TypesObjets::MurExtérieur, QStringLiteral("Mur"), 4, 9498256},
        {1, Plâtre, TypesObjets::Cloison, QStringLiteral("Cloison"), 2, 14772545},
        {1, Enterré, TypesObjets::MurExtérieur, QStringLiteral("Mur"), 4, 9498256}, // inchangé
        {2, Enterré, TypesObjets::Cloison, QStringLiteral("Cloison"), 2, 14772545}, // inchangé
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type.toStdString() + " " + std::to_string(c.k));
        Banc b;
        ASSERT_TRUE(b.ouvre(c.k));
        b.état.choisitType(int(b.état.typesParoi().entrées.indexOf(c.type)));
        ASSERT_TRUE(b.état.Form_QueryUnload());
        EXPECT_EQ(b.plan.ObjetType.at(c.k).texte(), c.typeObjet);
        EXPECT_EQ(b.plan.ObjetFamille.at(c.k), c.famille);
        EXPECT_EQ(b.plan.ObjetEpaisseur.at(c.k).nombre(), c.épaisseur);
        EXPECT_EQ(b.plan.ObjetCouleur.at(c.k).nombre(), c.couleur);
        EXPECT_EQ(b.services.sélectionsTrait, QList<int>{c.k});
    }
}

// Le genre du trait n'est jamais changé sans que la personne choisisse un type de l'autre
// nature : sans type de son genre dans le projet, le mur n'en prend aucun (ni celui que le
// mur précédent a laissé choisi dans la liste commune), garde son genre à la fermeture et le
// dialogue le dit. Le trait dont Tab vient de changer le genre prend le type par défaut et le
// Tau de son nouveau genre, et le dialogue le dit.
TEST(EtatParoi, GenreDuTraitGardéSansTypeDeSonGenre)
{
    struct Cas {
        const char* quoi;
        int k;                 // 1 mur extérieur, 2 cloison (le genre après Tab)
        QStringList retirés;   // types absents de la liste du projet
        std::optional<QString> enregistré; // type de la première partie enregistrée (Tau 0.70)
        bool tab;              // Tab vient de changer le genre du trait
        QString choisiAvant;   // le type que la liste commune montre avant l'ouverture
        QString type, tau;     // ce que le dialogue montre
        QString avis;          // début de l'avis en tête de l'aide ; vide : aucun
        QString genre;         // le genre du trait après « Valider »
    };
    const QString aucunIntérieur = QStringLiteral("Le projet n'a aucun type de mur intérieur (« Mur Int. ») : ce mur "
                                                  "intérieur reste sans type");
    const QString aucunExtérieur = QStringLiteral("Le projet n'a aucun type de mur extérieur (« Mur Ext. ») : ce mur "
                                                  "extérieur reste sans type");
    const QString devenueCloison =
        QStringLiteral("Ce trait est maintenant un mur intérieur : sa première partie prend le type « Cloison plâtre, "
                       "(1.50 W/m².K) » et le Tau 0.00.");
    const QString devenuMur = QStringLiteral("Ce trait est maintenant un mur extérieur : sa première partie prend le "
                                             "type « Mur béton, (0.36 W/m².K) » et le Tau 1.00.");
    const QList<Cas> cas = {
        {"cloison neuve, le plâtre au projet", 2, {}, {}, false, Béton, Plâtre, QStringLiteral("0.00"), {},
         TypesObjets::Cloison},
        {"cloison neuve sans type de mur intérieur, le béton du mur précédent choisi", 2, {Plâtre}, {}, false, Béton,
         {}, QStringLiteral("0.00"), aucunIntérieur, TypesObjets::Cloison},
        {"mur extérieur neuf sans type de mur extérieur, le plâtre choisi avant", 1, {Béton, Brique}, {}, false,
         Plâtre, {}, QStringLiteral("1.00"), aucunExtérieur, TypesObjets::MurExtérieur},
        {"mur en béton que Tab fait cloison", 2, {}, Béton, true, Béton, Plâtre, QStringLiteral("0.00"),
         devenueCloison, TypesObjets::Cloison},
        {"mur en béton que Tab fait cloison, sans type de mur intérieur", 2, {Plâtre}, Béton, true, Béton, {},
         QStringLiteral("0.00"), aucunIntérieur, TypesObjets::Cloison},
        {"cloison en plâtre que Tab fait mur extérieur", 1, {}, Plâtre, true, Plâtre, Béton, QStringLiteral("1.00"),
         devenuMur, TypesObjets::MurExtérieur},
        {"cloison sans type que Tab fait mur extérieur", 1, {Plâtre}, QString(), true, QString(), Béton,
         QStringLiteral("1.00"), devenuMur, TypesObjets::MurExtérieur},
        {"cloison en mur enterré, rouverte : rien ne change", 2, {}, Enterré, false, Béton, Enterré,
         QStringLiteral("0.70"), {}, TypesObjets::Cloison},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        for (const QString& t : c.retirés)
            b.état.typesParoi().entrées.removeAll(t);
        b.état.typesParoi().choisit(int(b.état.typesParoi().entrées.indexOf(c.choisiAvant)));
        ASSERT_EQ(b.état.typeChoisi(), c.choisiAvant);
        if (c.enregistré)
            b.plan.ObjetParoi[c.k] = Écrit({Partie(c.k, *c.enregistré, QStringLiteral("2.50"), QStringLiteral("0.70"), {})});
        if (c.tab)
            b.plan.travail.MurChangéDeGenre = qint16(c.k);
        ASSERT_TRUE(b.ouvre(c.k));
        EXPECT_EQ(b.plan.travail.MurChangéDeGenre, 0);
        EXPECT_EQ(b.état.typeChoisi(), c.type);
        EXPECT_EQ(b.état.tau, c.tau);
        const QString avis = b.état.avis();
        EXPECT_TRUE(c.avis.isEmpty() ? avis.isEmpty() : avis.startsWith(c.avis)) << avis.toStdString();
        // Sans type, la liste le dit, et l'aide dit comment en ajouter un.
        EXPECT_EQ(b.état.avisListe().isEmpty(), !c.type.isEmpty()) << b.état.avisListe().toStdString();
        if (c.type.isEmpty()) {
            EXPECT_TRUE(avis.contains(QStringLiteral("bouton « Bibliothèque générale », clic droit avec la touche "
                                                     "Majuscule sur le nom d'une paroi")))
                << avis.toStdString();
        }
        ASSERT_TRUE(b.état.Form_QueryUnload());
        EXPECT_EQ(b.plan.ObjetType.at(c.k).texte(), c.genre);
        const auto parties = LitParoi(b.plan.ObjetParoi.at(c.k));
        ASSERT_TRUE(parties);
        EXPECT_EQ(parties->front().typeParoi, c.type);
        EXPECT_EQ(parties->front().tau, c.tau);
        EXPECT_TRUE(b.services.messagesNotés.montrés().isEmpty());
        // Rouvert ensuite sans Tab : le type enregistré, sans avis de changement de genre.
        ASSERT_TRUE(b.ouvre(c.k));
        EXPECT_EQ(b.état.typeChoisi(), c.type);
        EXPECT_FALSE(b.état.avis().startsWith(QStringLiteral("Ce trait est maintenant")));
    }
}

// Sans type de son genre, le mur prend celui de l'autre genre que la personne choisit (il
// change alors de genre), ou celui que la bibliothèque ouverte du dialogue ajoute au projet.
TEST(EtatParoi, SansTypeDeSonGenreLaPersonneChoisit)
{
    {
        SCOPED_TRACE("le béton choisi dans la liste pour une cloison");
        Banc b;
        b.état.typesParoi().entrées.removeAll(Plâtre);
        ASSERT_TRUE(b.ouvre(2));
        ASSERT_EQ(b.état.typeChoisi(), QString());
        b.état.choisitType(int(b.état.typesParoi().entrées.indexOf(Béton)));
        EXPECT_EQ(b.état.tau, u"1.00");
        // Le dialogue dit ce que ce type fait de la cloison avant la validation.
        EXPECT_EQ(b.état.avis(), TextesParoi::GenreÀLaValidation(NaturesParoi::MurExtérieur, Béton, QStringLiteral("1.00")));
        ASSERT_TRUE(b.état.Form_QueryUnload());
        EXPECT_EQ(b.plan.ObjetType.at(2).texte(), TypesObjets::MurExtérieur);
    }
    {
        SCOPED_TRACE("le plâtre ajouté au projet par la bibliothèque générale du dialogue");
        Banc b;
        b.état.typesParoi().entrées.removeAll(Plâtre);
        b.services.pendantBibliothèque = [&](ModeBibliothèque) {
            // La liste refaite par la bibliothèque, son premier type choisi.
            ListeChoix& l = b.déperditions.parois.typesParoi;
            l.ajoute(Plâtre);
            l.choisit(0);
        };
        ASSERT_TRUE(b.ouvre(2));
        ASSERT_EQ(b.état.typeChoisi(), QString());
        b.état.bibliothèque(ModeBibliothèque::Générale);
        EXPECT_EQ(b.état.typeChoisi(), Plâtre);
        EXPECT_EQ(b.état.tau, u"0.00");
        EXPECT_EQ(b.état.avis(), QString());
        EXPECT_EQ(b.état.avisListe(), QString());
        ASSERT_TRUE(b.état.Form_QueryUnload());
        EXPECT_EQ(b.plan.ObjetType.at(2).texte(), TypesObjets::Cloison);
        EXPECT_EQ(LitParoi(b.plan.ObjetParoi.at(2))->front().typeParoi, Plâtre);
    }
}

TEST(EtatParoi, ToutesLesPiecesRecalculeesALaFermeture)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(3));
    // Le recalcul trouve l'enregistrement déjà écrit et la sélection du mur.
    QString vu;
    b.services.pendantRecalcul = [&] { vu = b.plan.ObjetParoi.at(3); };
    ASSERT_TRUE(b.état.Form_QueryUnload());
    EXPECT_EQ(b.services.recalculs, 1);
    EXPECT_EQ(vu, b.plan.ObjetParoi.at(3));
    EXPECT_FALSE(vu.isEmpty());
    EXPECT_EQ(b.plan.ObjetSélectionné, 3);
}

TEST(EtatParoi, FermetureSansSelection)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(1));
    b.plan.ObjetSélectionné = -1;
    EXPECT_FALSE(b.état.Form_QueryUnload());
    EXPECT_TRUE(b.plan.ObjetParoi.at(1).isEmpty());
    EXPECT_EQ(b.services.recalculs, 0);
}

TEST(EtatParoi, FinDuProgrammeNeFermeQueLeMurEdite)
{
    Banc b;
    // Une pièce, un tube ou l'élément 0 sélectionné, sans mur en cours : rien n'est écrit.
    for (int k : {0, 2, 3}) {
        b.plan.ObjetSélectionné = qint16(k);
        b.état.fermeSiOuvert();
    }
    for (int k = 0; k < b.plan.nombreEmplacements(); ++k) {
        EXPECT_TRUE(b.plan.ObjetParoi.at(k).isEmpty()) << k;
        EXPECT_TRUE(b.plan.ObjetBaies.at(k).isEmpty()) << k;
    }
    EXPECT_EQ(b.plan.ObjetType.at(2).texte(), TypesObjets::Cloison);
    EXPECT_EQ(b.services.recalculs, 0);

    // Un mur ouvert est fermé, même si la sélection a changé entre-temps.
    ASSERT_TRUE(b.ouvre(1));
    b.plan.ObjetSélectionné = 2;
    b.état.fermeSiOuvert();
    EXPECT_FALSE(b.plan.ObjetParoi.at(1).isEmpty());
    EXPECT_TRUE(b.plan.ObjetParoi.at(2).isEmpty());
    EXPECT_EQ(b.services.recalculs, 1);
    // Fermé, il ne l'est pas une seconde fois.
    b.état.fermeSiOuvert();
    EXPECT_EQ(b.services.recalculs, 1);
}

TEST(EtatParoi, SaisiesDesHauteursEtDeTau)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(1));
    b.état.changeHauteur(0, QStringLiteral("2,5"));
    b.état.changeHauteur(2, QStringLiteral("3.00"));
    b.état.valideHauteur(0);
    EXPECT_EQ(b.état.hauteurs[0], u"2.50");
    EXPECT_EQ(b.état.hauteurs[1], u"2.75");
    EXPECT_EQ(b.état.hauteurs[2], u"3.00");
    b.état.changeHauteur(2, QStringLiteral("4"));
    b.état.valideHauteur(2);
    EXPECT_EQ(b.état.hauteurs[2], u"4.00");
    EXPECT_EQ(b.état.hauteurs[1], u"3.25");
    b.état.changeHauteur(1, QStringLiteral("2.6"));
    b.état.valideHauteur(1);
    EXPECT_EQ(b.état.hauteurs[0], u"2.60");
    EXPECT_EQ(b.état.hauteurs[1], u"2.60");
    EXPECT_EQ(b.état.hauteurs[2], u"2.60");
    // Chaque Entrée enregistre la partie.
    EXPECT_TRUE(b.état.PartiesParoi[0].contains(QStringLiteral("£2.60£2.60£2.60£")));

    // Le Tau gardé et enregistré avec le point, tel que le calcul des pertes le lit ; ce qui
    // n'est pas un Tau (« 1.2 », « abc », rien) est refusé par la boîte du dialogue et
    // n'arrive pas ici (essai des nombres tapés).
    struct CasTau {
        QString tapé, montré;
    };
    const CasTau cas[] = {
        {QStringLiteral("0.8"), QStringLiteral("0.8")},
        {QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral("0,5"), QStringLiteral("0.5")},
    };
    for (const CasTau& c : cas) {
        b.état.changeTau(c.tapé);
        EXPECT_EQ(b.état.tau, c.montré) << c.tapé.toStdString();
        const auto partie = LitParoi(b.état.PartiesParoi[0]);
        ASSERT_TRUE(partie);
        EXPECT_EQ(partie->front().tau, c.montré);
    }
    b.état.valideTau();
    EXPECT_EQ(b.état.tau, u"0.50");
    // Ce qu'écrit le sélecteur de Tau reste tel quel.
    b.plan.drapeaux.EtatTraitement = 2;
    b.état.changeTau(QStringLiteral("1.70"));
    EXPECT_EQ(b.état.tau, u"1.70");
}

TEST(EtatParoi, AidesEtMarques)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(3));
    const QStringList lignes = b.état.aide.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 6);
    EXPECT_EQ(lignes[0], u"Dans la liste déroulante, sélection du type de la paroi en cours de dessin.");
    EXPECT_EQ(lignes[1], u"Dans les fenêtres \"Hauteurs sous plafond\", entrer les hauteurs correspondantes;");
    // Le nombre de baies ne se tape pas : l'aide dit les clics qui le donnent.
    EXPECT_EQ(lignes[4], u"Dans le tableau des baies, un clic gauche sur la ligne d'un type (ou Espace, ou +) ajoute une "
                         u"baie de ce type à la partie de paroi en cours de dessin, un clic droit (ou -) en retire une.");
    EXPECT_TRUE(lignes[5].startsWith(u"Si la paroi comporte plusieurs parties différentes, à la verticales"));
    b.état.focusHauteur(1);
    EXPECT_EQ(b.état.aide, u"Entrer la hauteur moyenne de la paroi ou de la longueur de paroi considérée.");
    EXPECT_EQ(b.services.marques, (QList<QPair<int, int>>{{3, 1}}));
    b.état.focusTau();
    EXPECT_EQ(b.état.aide, u"Entrer le coefficient Tau de la paroi ou cliquer sur Choix pour le sélectionner.");
    b.baies().fixeCellule(0, 0);
    b.état.clicBaies();
    EXPECT_EQ(b.baies().ligneCourante(), 1);
    EXPECT_EQ(b.baies().colonneCourante(), 1);
    EXPECT_EQ(b.état.aide, u"Un clic gauche sur la ligne d'un type de baie, ou la touche Espace ou +, ajoute une baie "
                           u"de ce type à la paroi ou à la partie de paroi en cours de dessin ;\r\nun clic droit, ou la "
                           u"touche -, en retire une. Le nombre ne se tape pas.");
}

TEST(EtatParoi, RetourDuSelecteurDeTau)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(1));
    b.compte(Fenêtre, 1);
    b.état.avantSélecteurTau();
    const QString avant = b.état.PartiesParoi[0];
    // Sans choix : rien ne change.
    b.état.retourSélecteurTau();
    EXPECT_EQ(b.état.PartiesParoi[0], avant);
    EXPECT_TRUE(b.services.aidesParoi.isEmpty());
    // Un choix : le sélecteur a écrit 0.80 en levant le drapeau 2.
    b.plan.drapeaux.EtatTraitement = 2;
    b.état.changeTau(QStringLiteral("0.80"));
    b.état.retourSélecteurTau();
    EXPECT_EQ(b.plan.drapeaux.EtatTraitement, 0);
    EXPECT_EQ(b.état.tau, u"0.80");
    EXPECT_EQ(b.services.aidesParoi, QList<int>{1});
    const auto lue = LitParoi(b.état.PartiesParoi[0]);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->front().tau, u"0.80");
    EXPECT_EQ(lue->front().cellules[1], u"1");
}

TEST(EtatParoi, BibliothequeGardeLesParties)
{
    Banc b;
    b.plan.ObjetParoi[1] = Écrit({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), {1}),
                                  Partie(1, Brique, QStringLiteral("1.00"), QStringLiteral("0.70"), {})});
    ASSERT_TRUE(b.ouvre(1));
    b.état.bibliothèque(ModeBibliothèque::Projet);
    ASSERT_EQ(b.services.bibliothèques, QList<ModeBibliothèque>{ModeBibliothèque::Projet});
    EXPECT_EQ(b.plan.drapeaux.EtatTraitement, 0);
    EXPECT_EQ(b.état.nombreOnglets, 2);
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const auto lues = LitParoi(b.plan.ObjetParoi.at(1));
    ASSERT_TRUE(lues);
    ASSERT_EQ(lues->size(), 2);
    EXPECT_EQ(lues->at(1).tau, u"0.70");
}

// La bibliothèque ouverte du dialogue remplace des types du projet par ceux de même nom (un
// autre U) : le plan les nomme déjà sous leur nouveau texte, les parties ouvertes du mur
// aussi ; la partie montrée garde son type choisi, sous le nouveau texte, et la fermeture
// écrit le mur avec les nouveaux.
TEST(EtatParoi, TypesRemplacesParLaBibliothequeDansLesPartiesOuvertes)
{
    Banc b;
    const QString bétonNeuf = QStringLiteral("Mur béton, (0.30 W/m².K)");
    const QString briqueNeuve = QStringLiteral("Mur brique, (0.28 W/m².K)");
    b.plan.ObjetParoi[1] = Écrit({Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), {1}),
                                  Partie(1, Brique, QStringLiteral("1.00"), QStringLiteral("0.70"), {})});
    ASSERT_TRUE(b.ouvre(1));
    b.état.montreOnglet(1);
    ASSERT_EQ(b.état.typeChoisi(), Brique);
    b.services.pendantBibliothèque = [&](ModeBibliothèque) {
        // Ce que font les passages de la feuille au projet : les listes et le plan renommés.
        ParoisDuProjet& p = b.déperditions.parois;
        p.typesRemplacés = {{Béton, bétonNeuf}, {Brique, briqueNeuve}};
        for (QString& e : p.typesParoi.entrées)
            e = TexteAprèsRemplacement(e, p.typesRemplacés);
        EXPECT_EQ(RemplaceTypesDansLePlan(b.plan, p.typesRemplacés), 1);
    };
    b.état.bibliothèque(ModeBibliothèque::Générale);
    EXPECT_EQ(b.état.typeChoisi(), briqueNeuve);
    EXPECT_EQ(b.état.tau, u"0.70");
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const auto lues = LitParoi(b.plan.ObjetParoi.at(1));
    ASSERT_TRUE(lues);
    ASSERT_EQ(lues->size(), 2);
    EXPECT_EQ(lues->at(0).typeParoi, bétonNeuf);
    EXPECT_EQ(lues->at(1).typeParoi, briqueNeuve);

    // Une bibliothèque qui ne remplace rien ensuite : les remplacements de la précédente
    // sont oubliés.
    ASSERT_TRUE(b.ouvre(1));
    b.services.pendantBibliothèque = {};
    b.état.bibliothèque(ModeBibliothèque::Générale);
    EXPECT_TRUE(b.déperditions.parois.typesRemplacés.isEmpty());
    EXPECT_EQ(b.état.typeChoisi(), bétonNeuf);
}

TEST(EtatParoi, EnregistrementDUneGrilleDUneAutreTaille)
{
    // Écrit quand la grille des baies n'avait que 30 lignes, relu avec 50.
    Banc b;
    const QList<PartieParoi> anciennes = {
        Partie(1, Brique, QStringLiteral("2.20"), QStringLiteral("1.00"), {1, 2, 0}, 30),
        Partie(1, Béton, QStringLiteral("0.80"), QStringLiteral("0.60"), {0, 0, 3}, 30),
    };
    b.plan.ObjetParoi[1] = Écrit(anciennes);
    ASSERT_EQ(DécoupageDeParoi(b.plan.ObjetParoi.at(1)), (DécoupageParoi{2, 290}));
    b.baies().fixeTexte(40, 0, QStringLiteral("Fenêtre nouvelle, (1.10 W/m².K)"));
    b.baies().fixeTexte(40, 1, QStringLiteral("5"));
    ASSERT_TRUE(b.ouvre(1));
    EXPECT_TRUE(b.services.messagesNotés.montrés().isEmpty());
    EXPECT_EQ(b.état.nombreOnglets, 2);
    EXPECT_EQ(b.état.typeChoisi(), Brique);
    EXPECT_EQ(b.état.hauteurs[1], u"2.20");
    EXPECT_EQ(b.baies().texte(b.ligne(Fenêtre), 1), u"1");
    EXPECT_EQ(b.baies().texte(b.ligne(PorteFenêtre), 1), u"2");
    // Le type venu après n'a aucune baie dans ce mur.
    EXPECT_EQ(b.baies().texte(40, 1), u"0");
    b.état.montreOnglet(1);
    EXPECT_EQ(b.état.typeChoisi(), Béton);
    EXPECT_EQ(b.état.tau, u"0.60");
    EXPECT_EQ(b.baies().texte(b.ligne(Porte), 1), u"3");

    // Réécrit à la taille de la grille, chaque partie garde ce qu'elle avait.
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const QString& paroi = b.plan.ObjetParoi.at(1);
    ASSERT_EQ(DécoupageDeParoi(paroi), (DécoupageParoi{2, CellulesGrilleBaies}));
    const auto lues = LitParoi(paroi);
    ASSERT_TRUE(lues);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lues->at(i).typeParoi, anciennes[i].typeParoi);
        EXPECT_EQ(lues->at(i).tau, anciennes[i].tau);
        EXPECT_EQ(lues->at(i).cellules.mid(0, 290), anciennes[i].cellules);
        EXPECT_EQ(lues->at(i).cellules[39 * ColonnesGrilleBaies + 1], u"0");
    }
    EXPECT_EQ(b.plan.ObjetBaies.at(1),
              Fenêtre + QStringLiteral("£1£") + PorteFenêtre + QStringLiteral("£2£"));
}

TEST(EtatParoi, EnregistrementEndommage)
{
    const QList<PartieParoi> sept(7, Partie(1, Béton, QStringLiteral("2.50"), QStringLiteral("1.00"), {}));
    const QString cas[] = {
        QStringLiteral("1£abc£"),                        // pas une partie entière
        QStringLiteral("x") + QString(496, QChar(u'£')), // tête qui n'est pas un numéro
        Écrit(sept),                                     // plus de cinq parties
        Écrit(sept.mid(0, 2)).chopped(1),                // le « £ » final perdu
    };
    for (const QString& enregistrement : cas) {
        Banc b;
        b.plan.ObjetParoi[1] = enregistrement;
        ASSERT_TRUE(b.ouvre(1));
        ASSERT_EQ(b.services.messagesNotés.montrés().size(), 1);
        EXPECT_EQ(b.services.messagesNotés.montrés().front().texte, TextesParoi::ParoiEndommagée(1));
        EXPECT_EQ(b.état.nombreOnglets, 1);
        EXPECT_EQ(b.état.hauteurs[0], u"2.50");
        EXPECT_EQ(b.baies().texte(1, 1), u"0");
        // La validation écrit un enregistrement qui se relit.
        ASSERT_TRUE(b.état.Form_QueryUnload());
        EXPECT_EQ(DécoupageDeParoi(b.plan.ObjetParoi.at(1)), (DécoupageParoi{1, CellulesGrilleBaies}));
    }
}

TEST(EtatParoi, UnLivreTapeNeDecalePasLesChamps)
{
    Banc b;
    ASSERT_TRUE(b.ouvre(1));
    b.état.changeHauteur(0, QStringLiteral("2£5"));
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const auto lues = LitParoi(b.plan.ObjetParoi.at(1));
    ASSERT_TRUE(lues);
    EXPECT_EQ(lues->front().hauteurDébut, u"25");
}

TEST(EtatParoi, DessinReluRemplaceLesGrillesDesDeperditions)
{
    // Un dessin relu remplace toute la part des déperditions : le recueil est relu là.
    Banc b;
    ÉtudeDéperditions relue;
    RemplitProjet(relue);
    relue.RecueilParois().fixeTexte(0, 1, QStringLiteral("Mur relu"));
    relue.parois.typesParoi.ajoute(QStringLiteral("Mur relu, (0.36 W/m².K)"));
    b.déperditions = std::move(relue);
    ASSERT_TRUE(b.ouvre(1));
    EXPECT_EQ(b.état.typeChoisi(), u"Mur relu, (0.36 W/m².K)");
    EXPECT_EQ(b.état.tau, u"1.00");
}

} // namespace essai_etat_paroi
