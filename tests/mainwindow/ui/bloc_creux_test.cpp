// Le « Bloc creux de béton de granulats courants 20 cm » du catalogue livré : aucune source
// à portée ne donne sa masse volumique, sa capacité thermique ni son facteur de résistance à
// la vapeur ; le fichier les laisse vides, data/SOURCES.md et le README le disent. Dans la
// vraie fenêtre principale, un mur où on le choisit montre alors son déphasage « Non
// déterminé », et la fenêtre de condensation dit qu'elle le compte sans résistance à la
// vapeur.

#include "feuille_u_essai.h"

#include "components/fichier_composant.h"
#include "condensation/ui/frm_condensation.h"
#include "core/fichiers.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace essai_bloc_creux {

const QString BlocCreux = QStringLiteral("Bloc creux de béton de granulats courants 20 cm");
const QString CheminBlocCreux = QStringLiteral("Maçonnerie/Blocs de béton/") + BlocCreux;

// La section du README qui commence par le titre `titre`, jusqu'au titre suivant.
QString SectionDuReadme(const QString& titre)
{
    QString readme;
    EXPECT_TRUE(LitFichierTexte(QStringLiteral(OMBRELIS_DONNEES "/../README.md"), &readme));
    const qsizetype début = readme.indexOf(QStringLiteral("\n## ") + titre);
    if (début < 0)
        return {};
    const qsizetype fin = readme.indexOf(QStringLiteral("\n## "), début + 1);
    return readme.mid(début, fin < 0 ? -1 : fin - début);
}

TEST(BlocCreuxLivré, SesDonnéesManquantesSontLaisséesVidesEtDites)
{
    QByteArray octets;
    ASSERT_TRUE(LitFichier(QStringLiteral(OMBRELIS_DONNEES "/Composants/") + CheminBlocCreux + ".txt", &octets));
    const ComposantLu lu = LitComposant(octets);
    ASSERT_EQ(lu.lus, ÉlémentsComposant);
    EXPECT_EQ(lu.valeurs[ÉlémentComposant::Conductivité], u"1.05");
    // Rien d'inventé : ni ρ, ni c, ni µ.
    for (int i : {ÉlémentComposant::MasseVolumique, ÉlémentComposant::CapacitéThermique,
                  ÉlémentComposant::FacteurVapeurSec, ÉlémentComposant::FacteurVapeurHumide})
        EXPECT_TRUE(lu.valeurs[std::size_t(i)].isEmpty()) << i;
    EXPECT_TRUE(lu.valeurs[ÉlémentComposant::Commentaire].contains(QStringLiteral("« Non déterminé »")));

    QString sources;
    ASSERT_TRUE(LitFichierTexte(QStringLiteral(OMBRELIS_DONNEES "/SOURCES.md"), &sources));
    EXPECT_TRUE(sources.contains(QStringLiteral("| Maçonnerie / Blocs de béton / ") + BlocCreux
                                 + QStringLiteral(" | — | 1.05 | — | — / — | λ non vérifiée |")));

    // Ce que l'utilisateur en voit, dit dans le README parmi ce que la suite ne fait pas.
    const QString section = SectionDuReadme(QStringLiteral("Ce que la suite ne fait pas"));
    ASSERT_FALSE(section.isEmpty());
    const QString simple = section.simplified();
    EXPECT_TRUE(simple.contains(QStringLiteral("« ") + BlocCreux + QStringLiteral(" »")));
    EXPECT_TRUE(simple.contains(QStringLiteral("« Déphasage thermique de la paroi : Non déterminé »")));
    EXPECT_TRUE(simple.contains(QStringLiteral("sans résistance à la vapeur")));
}

// Le bloc creux pris dans le catalogue à la place des blocs pleins du mur livré : la fenêtre
// de condensation, ouverte par le calcul du mur, nomme le bloc dont le µ manque ; la feuille
// montre le déphasage « Non déterminé » au lieu de celui des blocs pleins.
TEST(BlocCreuxLivré, UnMurEnBlocsCreuxMontreCeQuiManque)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    QString déphasageAvant, déphasageAprès, avis;
    bool avisVisible = false;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        const int r = MontreMurBlocsPleins(u);
        if (r > 0) {
            const Grille& g = *u.feuille()->grille();
            déphasageAvant = g.texte(r + MurBlocs::Résultat, ColonneU::Composant);
            ClicGrille(u.feuille(), r + MurBlocs::Bloc, ColonneU::Composant);
            ClicGrille(u.feuille(), r + MurBlocs::Bloc, ColonneU::Composant, Qt::RightButton);
            EXPECT_EQ(g.texte(r + MurBlocs::Bloc, ColonneU::Composant), BlocCreux);
            EXPECT_EQ(g.texte(r + MurBlocs::Bloc, ColonneU::Conductivité), u"1.050");
            EXPECT_EQ(g.texte(r + MurBlocs::Bloc, ColonneU::Données), u"£££");
            déphasageAprès = g.texte(r + MurBlocs::Résultat, ColonneU::Composant);
        }
        u.close();
    };
    dialogues.autre = [&](QWidget& w) {
        if (auto* catalogue = qobject_cast<Frm_Composants*>(&w)) {
            CliqueNœudCatalogue(*catalogue, CheminBlocCreux);
            catalogue->bouton(4)->click();
            return true;
        }
        if (auto* condensation = qobject_cast<Frm_Condensation*>(&w)) {
            avis = condensation->avisVapeur()->text();
            avisVisible = condensation->avisVapeur()->isVisible();
            condensation->close();
            return true;
        }
        return false;
    };
    OuvreLaBibliothèque(f, dialogues);

    EXPECT_TRUE(déphasageAvant.startsWith(QStringLiteral("Déphasage thermique de la paroi : ")));
    EXPECT_NE(déphasageAvant, QStringLiteral("Déphasage thermique de la paroi : Non déterminé"));
    EXPECT_EQ(déphasageAprès, QStringLiteral("Déphasage thermique de la paroi : Non déterminé"));
    EXPECT_TRUE(avisVisible);
    EXPECT_EQ(avis, QStringLiteral("Facteur de résistance à la diffusion de vapeur (µ) manquant pour « ") + BlocCreux
                        + QStringLiteral(" » : compté sans résistance à la vapeur."));
}

} // namespace essai_bloc_creux
