#pragma once
// La page « Dossiers d'études » : les volumes montés (à la place d'une liste de
// lecteurs), l'arbre des dossiers du volume choisi, la liste des fichiers du dossier
// montré qui passent le filtre, les options du filtre, la recherche au clavier dans la
// liste et le bouton « Initialiser ». Un double clic ouvre le fichier : un dessin « .vec »
// dans l'Ombrelis qui est à côté du lanceur, les autres avec le programme que le bureau
// associe à leur extension (`OuvreÉtude`).
//
// Au clavier : Entrée ou l'espace sur la liste des fichiers ouvre le fichier choisi, comme le
// double clic, et Entrée dans la zone de recherche ouvre celui qu'elle a trouvé. Tab mène de
// la zone de recherche à la liste, puis aux volumes, à « Initialiser », aux dossiers et au
// filtre.
//
// La recherche dit sous sa zone ce qu'elle n'a pas trouvé : une frappe qui ne trouve rien
// ne laisse aucune entrée choisie (« Aucun fichier ne contient ce texte. ») ; une flèche
// qui ne trouve rien plus loin garde l'entrée trouvée avant (« Pas d'autre fichier plus
// bas. »).

#include "launcher/dossiers_etudes.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;

class PageDossiers : public QWidget {
    Q_OBJECT
public:
    PageDossiers(const OuvertureÉtude& ouverture, QWidget* parent = nullptr);

    // Les places qui suivent la fenêtre (twips, dans les onglets).
    void dispose(int hautRecherche, int hautFiltre, int hauteurDossiers, int hauteurFichiers);

    // Le volume et le dossier du dossier programme, puis le dossier des études.
    void placeAuDémarrage();
    // Applique les options du filtre à la liste des fichiers.
    void filtreFichiers();
    // L'entrée de l'onglet : le filtre, puis la zone de recherche prête à la frappe.
    void entréeOnglet();

    QString dossierMontré() const { return m_dossier; }
    QStringList entrées() const;
    int entréeChoisie() const;
    // Ouvre l'entrée `indice` de la liste.
    void ouvreEntrée(int indice);
    // Les contrôles de la page dans l'ordre du clavier.
    QList<QWidget*> ordreClavier() const;

    QComboBox* volumes() const { return m_volumes; }
    QTreeView* dossiers() const { return m_arbre; }
    QListWidget* fichiers() const { return m_fichiers; }
    QLineEdit* recherche() const { return m_recherche; }
    QLabel* avisRecherche() const { return m_avisRecherche; }
    QRadioButton* option(FiltreÉtudes f) const { return m_options.at(int(f)); }
    QPushButton* initialiser() const { return m_initialiser; }

signals:
    void initialiserDemande();

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    void remplitVolumes();
    void montreVolume(const QString& racine);
    void montreDossier(const QString& dossier);
    void listeFichiers();

    OuvertureÉtude m_ouverture;
    QComboBox* m_volumes;
    QPushButton* m_initialiser;
    QFileSystemModel* m_modèle;
    QTreeView* m_arbre;
    QGroupBox* m_cadreFiltre;
    QList<QRadioButton*> m_options;
    QListWidget* m_fichiers;
    QGroupBox* m_cadreRecherche;
    QLineEdit* m_recherche;
    QLabel* m_avisRecherche;
    QString m_dossier;
    QStringList m_motifs{QStringLiteral("*.dep")};
    bool m_changementInterne = false;
};
