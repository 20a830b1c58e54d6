#include "mainwindow/ui/dialogue_fichier_qt.h"

#include "core/ui/dialogue_fichier_francais.h"
#include "core/ui/messages_qt.h"
#include "mainwindow/nom_dessin_tape.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// La boîte des fichiers. En enregistrement, le nom tapé dans sa boîte du nom est celui du
// fichier du dessin, tel qu'il est tapé (mainwindow/nom_dessin_tape.h) : Qt y lirait des
// guillemets comme ceux d'une liste de fichiers, et ne demanderait rien pour « Maison »
// quand « Maison.vec » existe. Un nom refusé est dit dans une boîte de message au-dessus
// d'elle, et elle reste ouverte sur ce qui a été tapé ; un dessin qui existe n'est remplacé
// qu'après la question, et « Non » la laisse ouverte de même.
class BoîteFichierDessin : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Le fichier choisi en enregistrement (vide tant qu'aucun ne l'est).
    const QString& enregistré() const { return m_enregistré; }
    // Demander avant de remplacer un fichier qui existe.
    bool confirmeRemplacement = true;

    void accept() override
    {
        auto* nom = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Rien de tapé : Qt entre dans le dossier choisi, ou ne fait rien.
        if (acceptMode() != QFileDialog::AcceptSave || !nom || nom->text().isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const NomDessinTapé lu = LitNomDessinTapé(directory().absolutePath(), nom->text());
        switch (lu.issue) {
        case NomDessinTapé::Issue::Dossier:
            setDirectory(lu.chemin);
            nom->clear();
            return;
        case NomDessinTapé::Issue::Refusé:
            MessagesQt(this).information(lu.message, IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
            return;
        case NomDessinTapé::Issue::Remplace:
            // Ce que le fichier tient serait perdu : Entrée ne le remplace pas (Non par défaut).
            if (confirmeRemplacement
                && MessagesQt(this).affiche(lu.message, BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Exclamation,
                                            QStringLiteral("Vestrane"))
                != RéponseMessage::Oui)
                return;
            break;
        case NomDessinTapé::Issue::Nouveau: break;
        }
        m_enregistré = lu.chemin;
        QDialog::accept();
    }

private:
    QString m_enregistré;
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
    // La question avant de remplacer un dessin est la sienne.
    boîte.setOption(QFileDialog::DontConfirmOverwrite, true);
    boîte.confirmeRemplacement = d.confirmeRemplacement;
    if (boîte.exec() != QDialog::Accepted)
        return std::nullopt;
    if (!boîte.enregistré().isEmpty())
        return boîte.enregistré();
    if (boîte.selectedFiles().isEmpty())
        return std::nullopt;
    return boîte.selectedFiles().constFirst();
}
