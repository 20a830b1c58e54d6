#include "mainwindow/ui/dialogue_fichier_qt.h"

#include "core/ui/dialogue_fichier_francais.h"
#include "core/ui/messages_qt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// La boîte des fichiers, qui refuse en enregistrement un nom qui ne donne pas de nom au
// fichier du dessin (un dossier seul, un fichier caché) : le refus est dit dans une boîte
// de message au-dessus d'elle, et elle reste ouverte sur ce qui a été tapé.
class BoîteFichierDessin : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave) {
            const QStringList choisis = selectedFiles();
            // Un dossier qui existe : la boîte y entre, comme toujours.
            if (!choisis.isEmpty() && !QFileInfo(choisis.constFirst()).isDir()) {
                const QString refus = RefusNomDessin(choisis.constFirst());
                if (!refus.isEmpty()) {
                    MessagesQt(this).information(refus, IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
                    return;
                }
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

std::optional<QString> DemandeFichierQt::demande(DialogueFichier d)
{
    // Le dossier de départ existe avant que le dialogue ne le lise : un chemin qui n'existe
    // pas serait pris pour un nom de fichier, tapé dans la boîte du nom, dans le dossier
    // au-dessus.
    if (!d.dossierInitial.isEmpty())
        QDir().mkpath(d.dossierInitial);
    BoîteFichierDessin boîte(m_parent, d.titre);
    PrépareDialogueFichier(boîte);
    if (!d.dossierInitial.isEmpty())
        boîte.setDirectory(d.dossierInitial);
    const QStringList filtres = d.filtreQt().split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    boîte.setNameFilters(filtres);
    if (d.indiceFiltre >= 1 && d.indiceFiltre <= filtres.size())
        boîte.selectNameFilter(filtres.at(d.indiceFiltre - 1));
    if (d.genre == DialogueFichier::Genre::Enregistrer) {
        boîte.setAcceptMode(QFileDialog::AcceptSave);
        boîte.setFileMode(QFileDialog::AnyFile);
    } else {
        boîte.setAcceptMode(QFileDialog::AcceptOpen);
        boîte.setFileMode(QFileDialog::ExistingFile);
    }
    boîte.setOption(QFileDialog::DontConfirmOverwrite, !d.confirmeRemplacement);
    if (boîte.exec() != QDialog::Accepted || boîte.selectedFiles().isEmpty())
        return std::nullopt;
    return boîte.selectedFiles().constFirst();
}
