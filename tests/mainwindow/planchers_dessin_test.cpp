// Les planchers chauffants choisis pour l'étude dans la fenêtre des types de plancher
// sont offerts de nouveau quand un dessin enregistré est rouvert.

#include "etude_exemple.h"

#include "core/dossier_programme.h"
#include "core/messages.h"
#include "floorheating/calculs_plancher.h"
#include "mainwindow/commandes_dessin.h"

#include <gtest/gtest.h>

namespace essai_planchers_dessin {

using namespace exemple;

// The two studies share no object in memory: the first is filled, saved and destroyed at the end
// of the inner block, the second starts as a default Etude and receives its floor choice through
// ouvrir.
TEST(PlanchersDessin, ChoixDeLEtudeOffertALaReouverture)
{
    DossierProgrammeTemporaire dossier;
    // A failed copy ends the test here, before any step that follows it.
    ASSERT_TRUE(DossierProgramme::copieManquants(QStringLiteral(OMBRELIS_DONNEES), dossier.racine()));
    const QString nom = QStringLiteral("Carrelage 10 - chape 50 - PSE 30");
    const QString dessin = dossier.chemin(QStringLiteral("Dossiers/maison.vec"));
    {
        Etude étude = ÉtudeComplète();
        MessagesScriptés messages;
        // Le plancher coché puis validé dans la fenêtre des types de plancher.
        CalculsPlancher planchers(messages, étude.plancherChauffant.typesPlancherChauffant);
        planchers.ouvre();
        planchers.active();
        // The node is found by its text but ticked by its id; with no match the loop ticks nothing
        // and says nothing, leaving the check after valide to notice.
        for (const NoeudPlancher& n : planchers.arbre.noeuds())
            if (n.texte == nom)
                planchers.cocheNoeud(n.id, true);
        planchers.valide();
        EXPECT_EQ(étude.plancherChauffant.typesPlancherChauffant.entrées, QStringList{nom});

        DialoguesScriptés dialogues;
        FenêtreNotée fenêtre;
        CommandesDessin commandes{étude, messages, dialogues, fenêtre};
        // The path is set before the command runs, and the same one serves for reopening.
        dialogues.prévoit(dessin);
        EXPECT_EQ(commandes.enregistrer(), IssueCommandeDessin::Faite);
        EXPECT_TRUE(messages.montrés().isEmpty()) << messages.textes().join(u'\n').toStdString();
    }
    Etude étude;
    MessagesScriptés messages;
    DialoguesScriptés dialogues;
    FenêtreNotée fenêtre;
    CommandesDessin commandes{étude, messages, dialogues, fenêtre};
    dialogues.prévoit(dessin);
    EXPECT_EQ(commandes.ouvrir(), IssueCommandeDessin::Faite);
    // The whole list is compared, so an extra or repeated entry fails as surely as a lost one.
    EXPECT_EQ(étude.plancherChauffant.typesPlancherChauffant.entrées, QStringList{nom});
    EXPECT_EQ(étude.plancherChauffant.typesPlancherChauffant.sélection, 0);
}

} // namespace essai_planchers_dessin
