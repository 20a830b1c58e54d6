/*
 * Holds the state and actions of the dialog that names a heating loop, and writes or removes that
 * loop in the plan. ouvre fills the public fields from the tube's record or from defaults and
 * keeps the tube's end coordinates. The fields can then change freely, as nothing reaches the plan
 * before valide or supprime. Both first check through those coordinates that the slot still holds
 * the same tube, and both keep NombreBoucles and the floor calculation button in step with the
 * records. IdentifieBoucle runs the sequence for the session.
 */
#include "editor/identification_boucle.h"

#include "core/conversion_entier.h"
#include "core/enregistrement_boucle.h"
#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "core/plan_model.h"
#include "editor/fenetres_editeur.h"
#include "editor/mesure_boucles.h"
#include "editor/port_editeur.h"
#include "editor/session_editeur.h"

#include <QSet>

#include <array>

const QString IdentificationBoucle::Automatique = QStringLiteral("Automatique");

// The count gives the first candidate and the names already used push it up. With « Boucle 1 » and
// « Boucle 3 » left, the count is 2, so 3 is tried, found taken, and « Boucle 4 » is returned.
QString NomNouvelleBoucle(const ModèlePlan& plan)
{
    QSet<QString> pris;
    // The slot at IndiceObjetEnCours is not looked at, so a tube just finished does not compete
    // with its own name.
    for (int k = 1; k < plan.IndiceObjetEnCours(); ++k)
        if (plan.ObjetType.at(k).texte() == TypesObjets::Tube && !plan.ObjetBoucle.at(k).isEmpty())
            pris.insert(LitEnregistrementBoucle(plan.ObjetBoucle.at(k)).nom);
    qint64 n = EnEntierBorné<qint64>(plan.NombreBoucles, Arrondi::VersZéro) + 1;
    QString nom = QStringLiteral("Boucle ") + QString::number(n);
    while (pris.contains(nom))
        nom = QStringLiteral("Boucle ") + QString::number(++n);
    return nom;
}

QString DiamètreSuivant(int matériau, const QString& diamètre)
{
    // One row per material index, in the order of the cycle. Material 0 goes from « Automatique »
    // to 16/20, then 13/16, then back to « Automatique ».
    static const std::array<std::array<QString, 2>, 4> dimensions = {{
        {QStringLiteral("16/20"), QStringLiteral("13/16")},
        {QStringLiteral("14/16"), QStringLiteral("12/14")},
        {QStringLiteral("14/16"), QStringLiteral("12/14")},
        {QStringLiteral("15/21"), QStringLiteral("12/17")},
    }};
    if (matériau < 0 || matériau >= int(dimensions.size()))
        return diamètre;
    const std::array<QString, 2>& d = dimensions[std::size_t(matériau)];
    if (diamètre == IdentificationBoucle::Automatique)
        return d[0];
    if (diamètre == d[0])
        return d[1];
    if (diamètre == d[1])
        return IdentificationBoucle::Automatique;
    return diamètre;
}

IdentificationBoucle::IdentificationBoucle(SessionÉditeur& session)
    : m_session(session)
{
}

QStringList IdentificationBoucle::matériaux() const
{
    return Paramétrage::MatièresTube();
}

void IdentificationBoucle::ouvre(int k)
{
    ModèlePlan& plan = m_session.plan();
    m_session.port().montreBoutonPropriétés(false);
    m_indice = k;
    m_supprimé = false;
    const bool existe = k >= 0 && k < plan.nombreEmplacements();
    // The coordinates are kept as text and compared as text in estLeTubeOuvert. A k outside the
    // slots leaves them empty, which that check refuses, so nothing can be written for it.
    m_x1 = existe ? plan.ObjetX1.at(k).texte() : QString();
    m_y1 = existe ? plan.ObjetY1.at(k).texte() : QString();
    m_x2 = existe ? plan.ObjetX2.at(k).texte() : QString();
    m_y2 = existe ? plan.ObjetY2.at(k).texte() : QString();

    const QString enregistrement = existe ? plan.ObjetBoucle.at(k) : QString();
    const int nombreMatériaux = int(matériaux().size());
    if (!enregistrement.isEmpty()) {
        // Une boucle identifiée se montre telle qu'elle est enregistrée.
        const EnregistrementBoucle b = LitEnregistrementBoucle(enregistrement);
        nom = b.nom;
        diamètre = b.diamètre;
        // A material index outside the list becomes −1, meaning no choice, and valide refuses it
        // until the user picks one.
        matériau = b.matériau >= 0 && b.matériau < nombreMatériaux ? b.matériau : -1;
    } else {
        // Un tube sans enregistrement : le nom de la boucle suivante, le matériau du
        // paramétrage et le diamètre choisi automatiquement.
        nom = NomNouvelleBoucle(plan);
        const int choisi = m_session.port().matièreTubeParamétrage();
        matériau = choisi >= 0 && choisi < nombreMatériaux ? choisi : -1;
        diamètre = Automatique;
    }
    const MesureBoucle mesure = MesureBoucles(plan, k);
    longueur = LongueurMontrée(mesure, QStringLiteral("#,##0.000"));
    if (mesure.posable)
        longueur += QStringLiteral(" m.");
    // Ce que le calcul des boucles dira de ce tube.
    const std::optional<QString> raison = existe ? m_session.port().refusCalculBoucle(k) : std::nullopt;
    refus = raison ? QStringLiteral("Cette boucle ne sera pas calculée : %1.").arg(*raison) : QString();
}

// −1 is accepted and clears the choice. The diameter has to be reset because the cycles differ:
// 16/20 kept under material 1 is not on its cycle, and clicks would no longer move it.
void IdentificationBoucle::changeMatériau(int i)
{
    if (i < -1 || i >= int(matériaux().size()))
        return;
    matériau = i;
    diamètre = Automatique;
}

void IdentificationBoucle::cliqueDiamètre()
{
    diamètre = DiamètreSuivant(matériau, diamètre);
}

bool IdentificationBoucle::estLeTubeOuvert() const
{
    const ModèlePlan& plan = m_session.plan();
    const int k = m_indice;
    // Le tube qu'on vient de terminer est encore dans le patron ; un tube choisi est un
    // objet terminé.
    if (!plan.estObjet(k) && k != plan.IndiceObjetEnCours())
        return false;
    return plan.ObjetType.at(k).texte() == TypesObjets::Tube && plan.ObjetX1.at(k).texte() == m_x1
           && plan.ObjetY1.at(k).texte() == m_y1 && plan.ObjetX2.at(k).texte() == m_x2
           && plan.ObjetY2.at(k).texte() == m_y2 && !m_x1.isEmpty();
}

// All checks come before the first write, so a refusal leaves the plan and the count untouched. A
// vanished tube returns true, since keeping the dialog open would serve nothing.
bool IdentificationBoucle::valide()
{
    Messages& messages = m_session.port().messages();
    if (m_supprimé || !estLeTubeOuvert()) {
        messages.information(MessageTubeDisparu(), IcôneMessage::Critique, Titre());
        return true;
    }
    if (nom.contains(u'-')) {
        messages.information(MessageTiret(), IcôneMessage::Critique, Titre());
        return false;
    }
    if (matériau < 0) {
        messages.information(MessageSansMatériau(), IcôneMessage::Critique, Titre());
        return false;
    }
    const Résultat<QString> écrit = ÉcritEnregistrementBoucle({nom, diamètre, matériau});
    if (!écrit.réussi()) {
        // Le diamètre vient de la liste : il ne porte pas de « - ». Ce refus ne peut venir
        // que d'un enregistrement abîmé relu tel quel.
        messages.information(MessageTiret(), IcôneMessage::Critique, Titre());
        return false;
    }
    ModèlePlan& plan = m_session.plan();
    // The count rises only for a first record, so this test must precede the write below.
    // Afterwards the slot is no longer empty and the loop would go uncounted.
    if (plan.ObjetBoucle.at(m_indice).isEmpty())
        plan.NombreBoucles = plan.NombreBoucles + 1;
    plan.ObjetBoucle[m_indice] = *écrit;
    // The plan is drawn again over the hatch layer, which also makes the session forget its
    // remembered drawing.
    m_session.RedessineSurHachures();
    m_session.port().activeBouton(BoutonBarre::CalculPlancher, true);
    return true;
}

bool IdentificationBoucle::supprime()
{
    Messages& messages = m_session.port().messages();
    if (m_supprimé || !estLeTubeOuvert()) {
        messages.information(MessageTubeDisparu(), IcôneMessage::Critique, Titre());
        return true;
    }
    if (messages.affiche(QuestionSuppression(nom), BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question, Titre())
        != RéponseMessage::Oui)
        return false;
    ModèlePlan& plan = m_session.plan();
    // This is read before the deletion, because afterwards the slot may no longer hold this tube.
    // A tube never validated was not counted and must not lower the count.
    const bool comptée = !plan.ObjetBoucle.at(m_indice).isEmpty();
    if (plan.estObjet(m_indice)) {
        // When the session does not delete the object, the count and m_supprimé stay as they were
        // and the dialog remains open.
        if (!m_session.SupprimeObjet(m_indice))
            return false;
    } else {
        // Le tube qu'on vient de terminer n'est pas encore un objet : son tracé finit sans
        // lui (le tracé vide le patron).
        m_session.Redessine();
        m_session.port().ArrêteCommande();
    }
    // From here on, a second call to valide or supprime stops at its first test and only shows the
    // message.
    m_supprimé = true;
    if (comptée) {
        // The count is held at 0 or above, and the calculation button goes off with the last
        // identified loop.
        plan.NombreBoucles = std::max(0.0, plan.NombreBoucles - 1);
        if (plan.NombreBoucles == 0)
            m_session.port().activeBouton(BoutonBarre::CalculPlancher, false);
    }
    return true;
}

Messages& IdentificationBoucle::messages() const
{
    return m_session.port().messages();
}

QString IdentificationBoucle::MessageTiret()
{
    return QStringLiteral("Le nom de la boucle ne peut pas contenir le caractère « - » : ce caractère sépare les "
                          "données de la boucle dans le dessin. Le remplacer, par exemple par une espace, puis "
                          "valider de nouveau.");
}

QString IdentificationBoucle::MessageSansMatériau()
{
    return QStringLiteral("Sélectionner la nature du tube avant de valider la boucle.");
}

QString IdentificationBoucle::MessageTubeDisparu()
{
    return QStringLiteral("Le tube de cette boucle n'est plus dans le dessin : rien n'a été enregistré.");
}

QString IdentificationBoucle::QuestionSuppression(const QString& nom)
{
    return QStringLiteral("Attention, effacement irréversible.\nSupprimer la boucle « %1 » et son tube du dessin ?")
        .arg(nom);
}

QString IdentificationBoucle::Titre()
{
    return QStringLiteral("Vestrane.");
}

// ouvre must run first, as it clears the deletion mark left by the previous tube and fills what
// the dialog shows. The result is true when the tube was not deleted through the dialog, whether
// or not it was validated.
bool SessionÉditeur::IdentifieBoucle(int k)
{
    m_boucle.ouvre(k);
    fenêtres().montreDialogueTube(m_boucle);
    return !m_boucle.tubeSupprimé();
}
