// Vestrane : le lanceur de la suite.

#include "core/dossier_programme.h"
#include "core/processus.h"
#include "core/ui/messages_qt.h"
#include "core/ui/police_application.h"
#include "core/ui/traductions_qt.h"
#include "launcher/ui/fenetre_lanceur.h"
#include "launcher/ui/ouvreur_bureau.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The application object comes first: the font, the Qt translations and applicationDirPath()
    // below all need it.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vestrane"));
    InstallePoliceApplication();
    // Les boîtes de dialogue, boutons et menus de Qt en français.
    InstalleTraductionsQt(application);
    QApplication::setDesktopFileName(QStringLiteral("vestrane"));

    // Built before the window because prépareAuDémarrage already uses it; it gets its parent only
    // once the window exists.
    MessagesQt messages;
    DossierProgramme::prépareAuDémarrage(messages, QStringLiteral("Vestrane"));

    LanceurDétaché lanceur;
    OuvreurBureau ouvreur;
    // Declared last, so it is destroyed first, while the three services passed to it still exist.
    Frm_Lanceur fenêtre(ServicesLanceur{messages, lanceur, ouvreur, QCoreApplication::applicationDirPath()});
    messages.fixeParent(&fenêtre);
    fenêtre.show();
    return application.exec();
}
