#pragma once
// Les fenêtres que la fenêtre principale pilote, en Qt : l'accueil (créé pour chaque
// affichage), le paramétrage (créé une fois puis caché), les vidéos d'aide (créée pour
// chaque ouverture), la rose des vents (créée cachée à la fin du démarrage, puis
// seulement cachée), les déperditions (créée une fois, puis seulement cachée).

#include "mainwindow/fenetres_annexes.h"

#include <QString>

class FenêtrePrincipale;
class Frm_Deperditions;
class Frm_Parametrage;
class Frm_RoseDesVents;
class QWidget;

class FenêtresAnnexesQt : public FenêtresAnnexes {
public:
    FenêtresAnnexesQt(FenêtrePrincipale& logique, QWidget* parent);
    ~FenêtresAnnexesQt() override;

    bool montreAccueil() override;
    void montreParamétrage() override;
    void montreVidéoAide() override;
    // Les dialogues des parois et des pièces sont tenus par un dialogue provisoire qui
    // garde l'élément tel qu'il est.
    void montreDialogueParoi(int k) override;
    void montreDialoguePièce(int k) override;

    // Textes de ces dialogues provisoires pour l'objet k de l'étude.
    QString texteProvisoireParoi(int k) const;
    QString texteProvisoirePièce(int k) const;
    void montreRoseDesVents() override;
    void créeRoseDesVents() override;
    void montreDéperditions() override;
    // Calcul des boucles du plan : progression, calcul, fenêtre des résultats (une par calcul).
    void CalculPlancher() override;

    // La fenêtre de paramétrage (créée au premier appel).
    Frm_Parametrage& paramétrage();
    // La fenêtre de la rose des vents (créée au premier appel).
    Frm_RoseDesVents& roseDesVents();
    // La fenêtre des déperditions (créée au premier appel, puis seulement cachée).
    Frm_Deperditions& déperditions();

private:
    FenêtrePrincipale& m_logique;
    QWidget* m_parent;
    Frm_Parametrage* m_paramétrage = nullptr;
    Frm_RoseDesVents* m_roseDesVents = nullptr;
    Frm_Deperditions* m_déperditions = nullptr;
};
