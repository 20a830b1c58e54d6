#pragma once
// L'éditeur du plan sans fenêtre, mené comme un utilisateur le mènerait : la session de
// l'éditeur, un port qui note ce que l'éditeur demande à la fenêtre (aide, barre,
// dialogues, messages), des fenêtres de l'éditeur qui notent leurs ouvertures, et un
// canevas fait d'enregistreurs (la couche du plan, la couche de suivi et celle des
// hachures). Le type de chauffage est « Radiateur » tant qu'un essai ne le change pas.
//
// La vue : zoom 5, défilement 200 et 200, si bien que le point (0, 0) du plan tombe en
// (1000, 1000) sur le canevas et qu'un mètre (100 unités du plan) y fait 500 twips.

#include "canevas_essai.h"

#include "core/enregistreur_dessin.h"
#include "core/grille.h"
#include "core/liste_coordonnees.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "editor/canevas_editeur.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"
#include "editor/session_editeur.h"

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// La fenêtre vue par l'éditeur.
struct PortEssai : PortÉditeur {
    SessionÉditeur* session = nullptr;
    ModèlePlan* plan = nullptr;
    Grille* propriétés = nullptr;
    MessagesScriptés messagesScriptés;
    QString aide;
    QStringList aides; // tous les textes écrits, dans l'ordre
    DrapeauxBarre actifs;
    int allumages = 0;
    QList<BoutonBarre> extinctions;
    int redessins = 0;
    QList<int> dialoguesParoi, dialoguesPièce;
    // Les feuilles de pièce demandées (`ProprietesSurface`), le remplissage d'alors, et
    // combien l'étaient quand le dialogue des pièces s'est ouvert.
    QList<int> feuillesPièce;
    int remplissageFeuillePièce = -1;
    qsizetype feuillesAvantDialogue = -1;
    // Ce que font les dialogues pendant qu'ils sont ouverts (l'objet k en argument).
    std::function<void(int)> pendantDialogueParoi, pendantDialoguePièce;
    ChoixDialoguePièce choix{QStringLiteral("Ventilée"), QStringLiteral("Ventilation simple flux : 15 m3/h"),
                             QStringLiteral("Carrelage")};
    DéfautsParamétrage défauts;
    TypeChauffage chauffage;
    DistancesPose distances{QStringLiteral("0.30"), QStringLiteral("0.10")};
    bool boutonPropriétés = false;
    bool barreParties = false;
    int collecteurs = 0;
    // `EtatTraitement` au moment où le dialogue des pièces s'ouvre.
    qint16 traitementPendantDialoguePièce = -1;
    // La boîte d'aide ouverte à la saisie ; le maximum de la barre des parties ; les
    // surfaces des baies du projet et leur nombre de types.
    bool aideOuverte = false;
    int maximumParties = 0;
    QHash<QString, double> surfacesBaies;
    int typesBaies = 0;
    // Les fins de geste : le nombre d'objets terminés du plan à chacune.
    QList<int> gestesFinis;

    Messages& messages() override { return messagesScriptés; }
    void écritAide(const QString& texte) override
    {
        aide = texte;
        aides << texte;
    }
    void GestionCommandesEteint(BoutonBarre bouton) override
    {
        extinctions << bouton;
        actifs.fixeTous(false);
    }
    void GestionCommandesAllume() override
    {
        ++allumages;
        actifs.fixeTous(true);
    }
    void activeBouton(BoutonBarre bouton, bool actif) override { actifs[bouton] = actif; }
    void ArrêteCommande() override
    {
        if (plan->drapeaux.EtatTraitement == 1)
            return;
        session->annuleCommande();
        propriétés->videTextes();
        plan->drapeaux.EtatTraitement = 0;
        plan->drapeaux.IgnoreEvénement = 0;
        plan->communs.ModeTexteMultiple = 0;
        aide = AideRepos();
        GestionCommandesAllume();
    }
    void Redessine() override
    {
        ++redessins;
        session->Redessine();
    }
    void gesteFini() override { gestesFinis << plan->nombreObjets(); }
    void montreBoutonPropriétés(bool visible) override { boutonPropriétés = visible; }
    void montreBarrePartiesParoi(bool visible) override { barreParties = visible; }
    void DessinDeCollecteur() override { ++collecteurs; }
    DéfautsParamétrage défautsParamétrage() const override { return défauts; }
    TypeChauffage typeChauffage() const override { return chauffage; }
    DistancesPose distancesPose() const override { return distances; }
    int matièreTube = 0;
    int matièreTubeParamétrage() const override { return matièreTube; }
    // Ce que le calcul des boucles dirait de chaque tube (par objet) ; les tubes demandés.
    QHash<int, QString> refusBoucles;
    mutable QList<int> refusDemandés;
    std::optional<QString> refusCalculBoucle(int k) const override
    {
        refusDemandés << k;
        if (!refusBoucles.contains(k))
            return std::nullopt;
        return refusBoucles.value(k);
    }
    ChoixDialoguePièce choixDialoguePièce() const override { return choix; }
    void montreDialogueParoi(int k) override
    {
        dialoguesParoi << k;
        if (pendantDialogueParoi)
            pendantDialogueParoi(k);
    }
    void déverrouilleAide(bool ouverte) override { aideOuverte = ouverte; }
    void bornesBarrePartiesParoi(int maximum) override { maximumParties = maximum; }
    std::optional<double> surfaceMenuiserie(const QString& d) const override
    {
        if (!surfacesBaies.contains(d))
            return std::nullopt;
        return surfacesBaies.value(d);
    }
    int nombreTypesBaies() const override { return typesBaies; }
    void ProprietesSurface(int k) override
    {
        feuillesPièce << k;
        remplissageFeuillePièce = plan->drapeaux.RemplissageEnCours;
    }
    void montreDialoguePièce(int k) override
    {
        dialoguesPièce << k;
        feuillesAvantDialogue = feuillesPièce.size();
        traitementPendantDialoguePièce = plan->drapeaux.EtatTraitement;
        if (pendantDialoguePièce)
            pendantDialoguePièce(k);
    }
};

struct FenêtresÉditeurEssai : FenêtresÉditeur {
    QList<int> dialoguesTube;
    QStringList dimensions;
    QList<QPointF> saisiesTexte;
    // Le texte que montrait la fenêtre de saisie à chaque ouverture.
    QStringList textesMontrés;
    int fermeturesÉchelle = 0;
    // Ce que fait l'utilisateur dans le dialogue des tubes ouvert.
    std::function<void(IdentificationBoucle&)> pendantDialogueTube;
    // Ce que rend la fenêtre de saisie d'un texte, d'après le texte qu'elle montre ; sans
    // réponse prévue, elle est fermée sans validation.
    std::function<std::optional<QString>(const QString&)> saisie;
    void montreDialogueTube(IdentificationBoucle& boucle) override
    {
        dialoguesTube << boucle.IndiceBoucle();
        if (pendantDialogueTube)
            pendantDialogueTube(boucle);
    }
    void écritDimensionMesurée(const QString& texte) override { dimensions << texte; }
    std::optional<QString> montreSaisieTexte(double x, double y, const QString& texte) override
    {
        saisiesTexte << QPointF(x, y);
        textesMontrés << texte;
        return saisie ? saisie(texte) : std::nullopt;
    }
    void fermeÉchelleFond() override { ++fermeturesÉchelle; }
};

struct ÉditeurEssai {
    ModèlePlan plan;
    Grille propriétés{50, 2};
    PortEssai port;
    SessionÉditeur session{plan, propriétés, port};
    FenêtresÉditeurEssai fenêtres;
    CanevasEssai couches;

    ÉditeurEssai()
    {
        port.session = &session;
        port.plan = &plan;
        port.propriétés = &propriétés;
        session.brancheFenêtres(&fenêtres);
        session.brancheCanevas(&couches);
        session.nouveauDessin(Couleurs::Blanc);
        plan.vue.fixeZoom(5);
        plan.vue.DéfilementH = 200;
        plan.vue.DéfilementV = 200;
    }
    ~ÉditeurEssai()
    {
        session.brancheFenêtres(nullptr);
        session.brancheCanevas(nullptr);
    }

    ÉtatÉditeur& é() { return session.état(); }
    CommandeEnCours& com() { return session.commande(); }

    // Le point du canevas d'un point du plan, et l'inverse.
    QPointF canevas(double x, double y) const { return {plan.vue.canevasX(x), plan.vue.canevasY(y)}; }

    // --- Gestes ---
    void presse(BoutonBarre b) { session.Command1_Click(b); }
    // Le pointeur bouge jusqu'au point du canevas, puis la minuterie passe.
    void bouge(QPointF p, int touches = 0)
    {
        session.Picture2_MouseMove(touches, p.x(), p.y());
        session.Timer1_Timer();
    }
    // Un clic au point du canevas : le pointeur y va, la minuterie passe, le bouton
    // s'enfonce puis se relâche.
    void clic(QPointF p, BoutonSouris bouton = BoutonSouris::Gauche, int touches = 0)
    {
        bouge(p, touches);
        session.Picture2_MouseDown(bouton, touches, p.x(), p.y());
        session.Picture2_MouseUp(bouton, touches, p.x(), p.y());
        if (bouton == BoutonSouris::Gauche)
            session.Picture2_Click();
    }
    // Un clic au point du plan.
    void clicPlan(double x, double y, BoutonSouris bouton = BoutonSouris::Gauche, int touches = 0)
    {
        clic(canevas(x, y), bouton, touches);
    }
    // Une touche, là où est le focus (une boîte cachée n'a pas le focus) : son code, puis
    // son caractère (−1 : aucun).
    void touche(int code, int caractère = -1)
    {
        if (session.état().focus == FocusÉditeur::Boîte && session.état().boîte.visible) {
            session.Text2_KeyDown(code, 0);
            if (caractère > 0)
                session.Text2_KeyPress(caractère);
        } else {
            session.Picture2_KeyDown(code, 0);
            if (caractère > 0)
                session.Picture2_KeyPress(caractère);
        }
    }
    void touche(CodeTouche t) { touche(Code(t), t == CodeTouche::Échap ? 27 : t == CodeTouche::Entrée ? 13 : -1); }
    // Un texte tapé caractère par caractère (chiffres, « . », « , », « ; », lettres, blancs).
    void tape(const QString& texte)
    {
        for (const QChar c : texte) {
            const int code = c.isLetter() ? c.toUpper().unicode()
                             : c.isDigit() ? c.unicode()
                             : c == u'.'   ? 190
                             : c == u','   ? 188
                             : c == u' '   ? 32
                                           : 0;
            touche(code, c.unicode());
        }
    }

    // --- Lecture du plan ---
    int objets() const { return plan.nombreObjets(); }
    QList<double> liste(const QList<Valeur>& tableau, int k) const { return LitListeCoordonnées(tableau.at(k).texte()); }
};
