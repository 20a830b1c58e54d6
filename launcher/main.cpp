// Vestrane : le lanceur de la suite.

#include "core/dossier_programme.h"
#include "core/ui/messages_qt.h"
#include "launcher/ui/fenetre_lanceur.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vestrane"));

    QString erreur;
    if (!DossierProgramme::prépare(&erreur)) {
        MessagesQt messages;
        messages.information(erreur, IcôneMessage::Critique, QStringLiteral("Vestrane"));
    }

    Frm_Lanceur fenêtre;
    fenêtre.show();
    return application.exec();
}
