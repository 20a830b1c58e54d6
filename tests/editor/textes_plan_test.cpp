// Les textes du plan : création par la commande « Texte multiple » et sa fenêtre de
// saisie, modification par « Propriétés », déplacement par glissé.

#include "editeur_essai.h"
#include "plan_essai.h"

#include "core/genres_objets.h"

using B = BoutonBarre;

namespace {

// La fenêtre de saisie rend toujours `texte`.
void Répond(ÉditeurEssai& e, const QString& texte)
{
    e.fenêtres.saisie = [texte](const QString&) { return std::optional<QString>(texte); };
}

} // namespace

TEST(TextesPlan, PlacéAuClicPuisCommandeFinie)
{
    ÉditeurEssai e;
    e.plan.communs.CouleurCourante = 14772545;
    // Le coin 0 du patron et l'emplacement 0 gardent leur contenu.
    e.plan.ObjetType[0] = Valeur(QStringLiteral("rien"));
    Répond(e, QStringLiteral("Séjour"));
    e.presse(B::TexteMultiple);
    EXPECT_EQ(e.plan.communs.ModeTexteMultiple, 1);
    e.clic({3000, 2000});

    ASSERT_EQ(e.objets(), 1);
    EXPECT_EQ(e.fenêtres.saisiesTexte, (QList<QPointF>{{3000, 2000}}));
    EXPECT_EQ(e.fenêtres.textesMontrés, QStringList{QStringLiteral("Entrez votre texte\r\n")});
    const ObjetPlan t = e.plan.objet(1);
    EXPECT_EQ(t.Primitive, Valeur(Primitives::Texte));
    EXPECT_EQ(t.Type, Valeur(QStringLiteral("Séjour")));
    EXPECT_EQ(t.Famille, QStringLiteral("1"));
    // (3000 ÷ 5 − 200, 2000 ÷ 5 − 200)
    EXPECT_EQ(t.X1, Valeur(0));
    EXPECT_EQ(t.Y1, Valeur(0));
    EXPECT_EQ(t.X2, Valeur(400));
    EXPECT_EQ(t.Y2, Valeur(200));
    EXPECT_EQ(t.Couleur, Valeur(14772545));
    EXPECT_EQ(t.Epaisseur, Valeur(1));
    EXPECT_TRUE(t.Pièce.isEmpty() && t.Boucle.isEmpty() && t.Baies.isEmpty());
    EXPECT_EQ(e.plan.ObjetType.at(0), Valeur(QStringLiteral("rien")));
    // La commande est finie, le patron vide ; la fenêtre reprendra le dernier texte.
    EXPECT_EQ(e.plan.communs.ModeTexteMultiple, 0);
    EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
    EXPECT_EQ(e.plan.ObjetPrimitive.at(e.plan.IndiceObjetEnCours()).texte(), QString());
    EXPECT_EQ(e.session.dernierTexteSaisi(), QStringLiteral("Séjour"));
    EXPECT_EQ(e.port.aide, AideRepos());

    // Un texte par pression du bouton : le clic suivant sans commande ne place rien.
    e.clic({5000, 2000});
    EXPECT_EQ(e.objets(), 1);
    EXPECT_EQ(e.fenêtres.saisiesTexte.size(), 1);
}

TEST(TextesPlan, SaisiesQuiNeCréentRienOuLeTexteInitial)
{
    struct Cas {
        const char* nom;
        std::optional<QString> réponse;
        int objets;
    };
    const Cas cas[] = {
        {"texte vide", QString(), 0},
        {"fenêtre fermée sans validation", std::nullopt, 0},
        {"texte initial laissé tel quel", QStringLiteral("Entrez votre texte\r\n"), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ÉditeurEssai e;
        e.fenêtres.saisie = [&c](const QString&) { return c.réponse; };
        e.presse(B::TexteMultiple);
        e.clic({3000, 2000});
        EXPECT_EQ(e.objets(), c.objets);
        EXPECT_TRUE(e.com().PrimitiveCourante.isEmpty());
        EXPECT_EQ(e.plan.communs.ModeTexteMultiple, 0);
        EXPECT_TRUE(e.port.messagesScriptés.montrés().isEmpty());
        if (c.objets == 1) {
            EXPECT_EQ(e.plan.ObjetType.at(1), Valeur(QStringLiteral("Entrez votre texte\r\n")));
        }
    }
}

TEST(TextesPlan, ClicDroitSansFenêtreEtNouveauDessinRendLeTexteInitial)
{
    ÉditeurEssai e;
    Répond(e, QStringLiteral("Cuisine"));
    e.presse(B::TexteMultiple);
    e.clic({3000, 2000}, BoutonSouris::Droit);
    EXPECT_TRUE(e.fenêtres.saisiesTexte.isEmpty());
    EXPECT_EQ(e.plan.communs.ModeTexteMultiple, 0);
    EXPECT_EQ(e.port.aide, AideRepos());
    EXPECT_EQ(e.objets(), 0);

    e.presse(B::TexteMultiple);
    e.clic({3000, 2000});
    e.presse(B::TexteMultiple);
    e.clic({4000, 2000});
    EXPECT_EQ(e.fenêtres.textesMontrés,
              (QStringList{QStringLiteral("Entrez votre texte\r\n"), QStringLiteral("Cuisine")}));
    e.session.nouveauDessin(Couleurs::Blanc);
    EXPECT_EQ(e.session.dernierTexteSaisi(), QStringLiteral("Entrez votre texte\r\n"));
}

TEST(TextesPlan, PendantUnTraitementLeTexteResteDansLePatron)
{
    ÉditeurEssai e;
    e.com().PrimitiveCourante = Primitives::Texte;
    e.plan.drapeaux.EtatTraitement = 1;
    e.session.prog_texte(1500, 1500, QStringLiteral("A"));
    EXPECT_EQ(e.objets(), 0);
    EXPECT_EQ(e.plan.ObjetType.at(e.plan.IndiceObjetEnCours()), Valeur(QStringLiteral("A")));
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 0);
    // Un texte vide ne change rien, pas même le drapeau.
    e.plan.drapeaux.EtatTraitement = 1;
    e.session.prog_texte(1500, 1500, QString());
    EXPECT_EQ(e.plan.drapeaux.EtatTraitement, 1);
}

TEST(TextesPlan, ModificationNeToucheQueLObjetVisé)
{
    ÉditeurEssai e;
    Ajoute(e.plan, Ligne(TypesObjets::MurExtérieur, QStringLiteral("Mur"), 0, 0, 500, 0, 9498256, 4));
    const int t = Ajoute(e.plan, Texte(QStringLiteral("Chambre 1"), 300, 100));
    Ajoute(e.plan, Texte(QStringLiteral("Bureau"), 600, 100));
    e.plan.ObjetType[0] = Valeur(QStringLiteral("rien"));
    const ModèlePlan avant = e.plan;

    Répond(e, QStringLiteral("Chambre 2"));
    ASSERT_TRUE(e.session.ModifieTexte(t));
    // La fenêtre au coin du texte, avec son texte.
    EXPECT_EQ(e.fenêtres.saisiesTexte, (QList<QPointF>{e.canevas(300, 100)}));
    EXPECT_EQ(e.fenêtres.textesMontrés, QStringList{QStringLiteral("Chambre 1")});
    EXPECT_EQ(e.objets(), 3);
    EXPECT_EQ(e.plan.ObjetType.at(t), Valeur(QStringLiteral("Chambre 2")));
    // Les autres objets ne changent pas ; l'emplacement 0 ne reçoit pas le texte.
    for (int k = 1; k < e.plan.IndiceObjetEnCours(); ++k) {
        if (k != t) {
            EXPECT_TRUE(e.plan.objet(k) == avant.objet(k)) << "objet " << k;
        }
    }
    EXPECT_EQ(e.plan.ObjetType.at(0), Valeur(QStringLiteral("rien")));
    ObjetPlan attendu = avant.objet(t);
    attendu.Type = Valeur(QStringLiteral("Chambre 2"));
    EXPECT_EQ(e.plan.objet(t), attendu);

    // Fermée sans validation : rien ne change. Un objet qui n'est pas un texte : pas de
    // fenêtre.
    e.fenêtres.saisie = nullptr;
    EXPECT_FALSE(e.session.ModifieTexte(t));
    EXPECT_EQ(e.plan.ObjetType.at(t), Valeur(QStringLiteral("Chambre 2")));
    EXPECT_FALSE(e.session.ModifieTexte(1));
    EXPECT_FALSE(e.session.ModifieTexte(0));
    EXPECT_FALSE(e.session.ModifieTexte(e.plan.IndiceObjetEnCours()));
    EXPECT_EQ(e.fenêtres.saisiesTexte.size(), 2);
}

TEST(TextesPlan, UnTexteGlisséSuitLePointeur)
{
    ÉditeurEssai e;
    const int t = Ajoute(e.plan, Texte(QStringLiteral("Salon"), 300, 100));
    // L'état que laisse le clic sur un texte choisi : le texte est l'objet pointé et la
    // commande est « Texte ».
    e.é().IndiceObjetPointé = qint16(t);
    e.com().PrimitiveCourante = Primitives::Texte;
    e.bouge(e.canevas(450, 250));
    EXPECT_EQ(e.objets(), 1);
    EXPECT_EQ(e.plan.ObjetX2.at(t), Valeur(450));
    EXPECT_EQ(e.plan.ObjetY2.at(t), Valeur(250));
    EXPECT_EQ(e.plan.ObjetType.at(t), Valeur(QStringLiteral("Salon")));
}
