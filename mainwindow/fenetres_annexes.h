#pragma once
// Les fenêtres que la fenêtre principale ouvre, ferme ou place pendant le démarrage, le
// nouveau dessin et la fin du programme. La réalisation Qt les crée et les montre ; la
// réalisation par défaut ne fait rien (code sans écran, tests).

class FenêtresAnnexes {
public:
    virtual ~FenêtresAnnexes() = default;

    // Fenêtre d'accueil, modale. Rend vrai quand « Ne plus afficher » est coché à sa
    // fermeture.
    virtual bool montreAccueil() { return false; }
    // Fenêtre de paramétrage, modale ; sa validation et sa case de fermeture appellent
    // `FenêtrePrincipale::ValideParamétrage`.
    virtual void montreParamétrage() {}
    // Fenêtre des vidéos d'aide, modale.
    virtual void montreVidéoAide() {}
    // Calcul de toutes les boucles du plan et fenêtre de ses résultats, modale.
    virtual void CalculPlancher() {}
    // Rose des vents et diagramme solaire, modale.
    virtual void montreRoseDesVents() {}
    // Fenêtre des déperditions sur la pièce sélectionnée, modale ; sa fermeture écrit
    // « Dideveraviva.ini ».
    virtual void montreDéperditions() {}
    // Import d'une image en fond de plan (dialogue de fichier, copie dans « DessinPlans »).
    virtual void ImportImage() {}
    // Dialogue des parois pour le mur ou la cloison k qu'on vient de tracer ou de changer
    // de genre, modal.
    virtual void montreDialogueParoi(int k) { (void)k; }
    // Dialogue des pièces pour la surface k (qu'on vient de fermer, ou choisie pour
    // « Propriétés »), modal.
    virtual void montreDialoguePièce(int k) { (void)k; }

    // Calque des hachures : remis à zéro (rendu invisible, ses couleurs et sa place) par
    // la remise à zéro d'un nouveau dessin, puis replacé à la fin du démarrage.
    virtual void réinitialiseCalqueHachures() {}
    virtual void replaceCalqueHachures() {}
    // Remise à zéro : fermeture des dialogues du texte, des pièces et des tubes (chacun
    // garde ce qu'il montre).
    virtual void fermeDialoguesNouveauDessin() {}
    // Fin du programme : le calque, le dialogue du texte, celui des pièces et celui des
    // tubes se ferment avant la validation du paramétrage, le dialogue des parois après.
    virtual void fermeDialoguesAvantParamétrage() {}
    virtual void fermeDialogueParois() {}
    // Fenêtre du diagramme solaire : créée cachée à la fin du démarrage.
    virtual void créeRoseDesVents() {}
};
