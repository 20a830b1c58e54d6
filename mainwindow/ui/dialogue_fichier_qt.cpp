#include "mainwindow/ui/dialogue_fichier_qt.h"

#include "core/ui/dialogue_fichier_francais.h"

#include <QDir>
#include <QFileDialog>

std::optional<QString> DemandeFichierQt::demande(DialogueFichier d)
{
    // Le dossier de départ existe avant que le dialogue ne le lise : un chemin qui n'existe
    // pas serait pris pour un nom de fichier, tapé dans la boîte du nom, dans le dossier
    // au-dessus.
    if (!d.dossierInitial.isEmpty())
        QDir().mkpath(d.dossierInitial);
    QFileDialog boîte(m_parent, d.titre);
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
