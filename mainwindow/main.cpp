// Ombrelis : programme principal de l'étude de chauffage.

#include "core/dossier_programme.h"
#include "mainwindow/etude.h"
#include "core/processus.h"
#include "core/ui/messages_qt.h"
#include "core/ui/police_application.h"
#include "core/ui/traductions_qt.h"
#include "mainwindow/fichier_dessin_branche.h"
#include "mainwindow/ouverture_ligne_commande.h"
#include "mainwindow/ui/dialogue_fichier_qt.h"
#include "mainwindow/ui/frm_principale.h"
#include "mainwindow/ui/lecture_image_qt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ombrelis"));
    InstallePoliceApplication();
    // Les boîtes de dialogue, boutons et menus de Qt en français.
    InstalleTraductionsQt(application);

    MessagesQt messages;
    DossierProgramme::prépareAuDémarrage(messages, QStringLiteral("Vestrane."));

    // Toute la ligne de commande est un seul nom de dessin, même avec des blancs.
    const QString ligneCommande = LigneCommandeProgramme(QApplication::arguments());

    Etude étude;
    Frm_Principale fenêtre(étude, messages);
    messages.fixeParent(&fenêtre);
    // Les commandes du fichier de dessin, leurs dialogues et le démarrage des programmes
    // frères.
    DemandeFichierQt dialogues(&fenêtre);
    LanceurDétaché lanceur;
    FichierDessinBranche fichier(fenêtre.logique(), dialogues, lanceur);
    fenêtre.logique().brancheFichier(&fichier);
    fenêtre.logique().brancheImportImage(&dialogues, TailleImageQt);
    fenêtre.lance(ligneCommande);
    const int code = application.exec();
    fenêtre.logique().brancheFichier(nullptr);
    fenêtre.logique().brancheImportImage(nullptr, {});
    return code;
}
