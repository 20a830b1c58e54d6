// Ombrelis : programme principal de l'étude de chauffage.

#include "core/dossier_programme.h"
#include "core/ui/messages_qt.h"
#include "mainwindow/ui/frm_principale.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ombrelis"));

    QString erreur;
    if (!DossierProgramme::prépare(&erreur)) {
        MessagesQt messages;
        messages.information(erreur, IcôneMessage::Critique, QStringLiteral("Vestrane."));
    }

    Frm_Principale fenêtre;
    fenêtre.showMaximized();
    return application.exec();
}
