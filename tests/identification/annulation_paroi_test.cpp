// L'annulation du dialogue des parois (Échap, la case de fermeture), sans fenêtre : ce que la
// personne a changé depuis l'ouverture est défait. Un mur sans enregistrement, ou que Tab
// vient de faire changer de genre, est enregistré tel que le dialogue le montrait en
// s'ouvrant, comme « Valider » l'aurait fait alors ; un autre garde son enregistrement, sans
// recalcul des pièces, et la liste des types et la grille des baies reprennent ce qu'elles
// montraient avant l'ouverture.

#include "paroi_essai.h"

#include "core/liste_choix.h"

#include <gtest/gtest.h>

#include <functional>

namespace essai_annulation_paroi {

using namespace ParoiEssai;

namespace {

// Ce que le plan tient d'un trait.
struct Trait {
    QString paroi, baies, type;
    bool operator==(const Trait&) const = default;
};
void PrintTo(const Trait& t, std::ostream* os)
{
    *os << '{' << t.paroi.left(120).toStdString() << " | " << t.baies.toStdString() << " | " << t.type.toStdString()
        << '}';
}

Trait Lu(const ModèlePlan& plan, int k)
{
    return {plan.ObjetParoi.at(k), plan.ObjetBaies.at(k), plan.ObjetType.at(k).texte()};
}

int Entrée(Banc& b, const QString& type)
{
    return int(b.état.typesParoi().entrées.indexOf(type));
}

// Ce qu'une personne change dans le dialogue ouvert : le type, la hauteur, Tau, deux
// fenêtres.
void Change(Banc& b, const QString& type)
{
    b.état.choisitType(Entrée(b, type));
    b.état.changeHauteur(1, QStringLiteral("3.1"));
    b.état.valideHauteur(1);
    b.état.changeTau(QStringLiteral("0.45"));
    b.compte(Fenêtre, 2);
}

// Le mur 1 enregistré en brique avec une porte-fenêtre.
void EnregistreLeMur(Banc& b)
{
    ASSERT_TRUE(b.ouvre(1));
    b.état.choisitType(Entrée(b, Brique));
    b.compte(PorteFenêtre, 1);
    ASSERT_TRUE(b.état.Form_QueryUnload());
}

// Tab a fait du mur 1 une cloison : son trait a le genre de la cloison.
void TabEnFaitUneCloison(Banc& b)
{
    PoseLigne(b.plan, 1, TypesObjets::Cloison, {0, 0}, {1250, 0});
    b.plan.travail.MurChangéDeGenre = 1;
}

} // namespace

// Le mur écrit par l'annulation est celui que « Valider » écrit aussitôt l'ouverture.
TEST(AnnulationParoi, UnMurÀIdentifierEstEnregistréTelQuIlSOuvrait)
{
    const struct {
        const char* quoi;
        std::function<void(Banc&)> avant; // avant l'ouverture du mur 1
        QString changé;                   // le type que la personne choisit
        QString genre;
    } cas[] = {
        {"un mur qu'on vient de tracer", {}, Plâtre, TypesObjets::MurExtérieur},
        {"un mur enregistré que Tab a fait cloison",
         [](Banc& b) {
             EnregistreLeMur(b);
             TabEnFaitUneCloison(b);
         },
         Béton, TypesObjets::Cloison},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc validé;
        if (c.avant)
            c.avant(validé);
        ASSERT_TRUE(validé.ouvre(1));
        ASSERT_TRUE(validé.état.Form_QueryUnload());
        const Trait attendu = Lu(validé.plan, 1);
        ASSERT_EQ(attendu.type, c.genre);

        Banc b;
        if (c.avant)
            c.avant(b);
        const int recalculs = b.services.recalculs;
        ASSERT_TRUE(b.ouvre(1));
        Change(b, c.changé);
        b.état.annule();
        EXPECT_EQ(Lu(b.plan, 1), attendu);
        EXPECT_EQ(b.services.recalculs, recalculs + 1);
        EXPECT_EQ(b.état.murÉdité(), -1);
        EXPECT_TRUE(b.services.messagesNotés.montrés().isEmpty());
    }
}

TEST(AnnulationParoi, UnMurEnregistréResteTelQuIlÉtait)
{
    Banc b;
    EnregistreLeMur(b);
    const Trait enregistré = Lu(b.plan, 1);
    // Le mur 3, identifié ensuite tel qu'il s'ouvre : la liste montre le béton, la grille
    // aucune baie.
    ASSERT_TRUE(b.ouvre(3));
    ASSERT_TRUE(b.état.Form_QueryUnload());
    const int recalculs = b.services.recalculs;
    const QString typeAvant = b.état.typeChoisi();
    ASSERT_EQ(typeAvant, Béton);
    const auto nombres = [&b] {
        QStringList n;
        for (int l = 1; l < b.baies().lignes(); ++l)
            n << b.baies().texte(l, 1);
        return n;
    };
    const QStringList nombresAvant = nombres();

    ASSERT_TRUE(b.ouvre(1));
    EXPECT_EQ(b.état.typeChoisi(), Brique);
    Change(b, Plâtre);
    b.services.sélectionsTrait.clear();
    b.état.annule();
    EXPECT_EQ(Lu(b.plan, 1), enregistré);
    EXPECT_EQ(b.services.recalculs, recalculs) << "les pertes des pièces n'ont pas changé";
    EXPECT_EQ(b.état.typeChoisi(), typeAvant);
    EXPECT_EQ(nombres(), nombresAvant);
    EXPECT_EQ(b.services.sélectionsTrait, QList<int>{1});
    EXPECT_EQ(b.état.murÉdité(), -1);
    EXPECT_EQ(b.état.nombreOnglets, 1);

    // Rouvert, il montre son enregistrement.
    ASSERT_TRUE(b.ouvre(1));
    EXPECT_EQ(b.état.typeChoisi(), Brique);
    EXPECT_EQ(b.état.hauteurs[1], QStringLiteral("2.50"));
    EXPECT_EQ(b.baies().texte(b.ligne(PorteFenêtre), 1), QStringLiteral("1"));
    EXPECT_EQ(b.baies().texte(b.ligne(Fenêtre), 1), QStringLiteral("0"));
}

} // namespace essai_annulation_paroi
