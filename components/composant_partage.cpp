/*
 * Adapts one component file to the shared-file merge, which works on named records of text fields.
 * Two functions given to m_fichier convert bytes to a record and back. They share m_lu, the last
 * decoded file, because writing needs its original bytes as well as the new values. Reading
 * through m_fichier therefore changes m_lu, and results are taken from it afterwards.
 */
#include "components/composant_partage.h"

#include "components/catalogue_composants.h"

#include <QFileInfo>

namespace {

const QString Extension = QStringLiteral(".txt");

EnregistrementPartagé Enregistrement(const QString& nom, const ValeursComposant& valeurs)
{
    return {nom, QStringList(valeurs.cbegin(), valeurs.cend())};
}

ValeursComposant Valeurs(const EnregistrementPartagé& e)
{
    ValeursComposant v;
    for (int i = 0; i < ÉlémentsComposant; ++i)
        v[std::size_t(i)] = e.champs.value(i);
    return v;
}

} // namespace

// The two functions hold m_lu by shared pointer and not through this. m_nom and m_lu must stay
// declared before m_fichier, whose initialiser copies both.
ComposantPartagé::ComposantPartagé(const QString& chemin)
    : m_nom(QFileInfo(chemin).fileName().chopped(Extension.size()))
    , m_lu(std::make_shared<ComposantLu>())
    , m_fichier(
          chemin,
          // Un composant se lit toujours en entier : ses éléments manquants sont vides.
          [nom = m_nom, lu = m_lu](const QByteArray& octets, QString*) -> std::optional<EnregistrementsPartagés> {
              *lu = LitComposant(octets);
              return EnregistrementsPartagés{Enregistrement(nom, lu->valeurs)};
          },
          [lu = m_lu](const EnregistrementsPartagés& e) {
              return e.isEmpty() ? QByteArray() : RécritComposant(*lu, Valeurs(e.first()));
          })
{
}

bool ComposantPartagé::lit(ComposantLu* lu, bool* existe, QString* erreur)
{
    std::optional<EnregistrementPartagé> lus;
    if (!m_fichier.lit(&lus, erreur))
        return false;
    if (existe)
        *existe = lus.has_value();
    // For an absent file m_lu may still hold an earlier reading, so an empty component is returned
    // instead.
    if (lu)
        *lu = lus ? *m_lu : ComposantLu{};
    return true;
}

ComposantPartagé::Issue ComposantPartagé::enregistre(const ValeursComposant& valeurs, const ComposantLu& gabarit,
                                                     const RéponseConflit& réponse)
{
    *m_lu = gabarit;
    // The template must already be in m_lu: with no file to read, the writer takes the bytes of
    // unchanged elements from it.
    const FichierPartagéUnique::Issue i = m_fichier.enregistre(Enregistrement(m_nom, valeurs), réponse);
    Issue issue;
    issue.réussi = i.réussi;
    issue.écrit = i.écrit;
    issue.erreur = i.erreur;
    issue.existe = i.enregistrement.has_value();
    if (!i.réussi || !issue.existe)
        return issue;
    // After a write m_lu still describes the file as it was before, with outdated offsets, so the
    // written bytes are rebuilt and decoded again.
    issue.valeurs = Valeurs(*i.enregistrement);
    // Écrit, le fichier tient les octets que `RécritComposant` a faits de la dernière lecture.
    issue.lu = i.écrit ? LitComposant(RécritComposant(*m_lu, issue.valeurs)) : *m_lu;
    return issue;
}

MotsConflit MotsConflitComposant()
{
    MotsConflit mots;
    mots.titre = QStringLiteral("Vestrane");
    mots.enregistrement = [](const ConflitPartagé& c) { return QStringLiteral("Le composant « %1 »").arg(c.clé); };
    // Elements count from 0 at the references box, index 3: element 2 is box 5, the conductivity.
    mots.champ = [](const ConflitPartagé& c) {
        // La case par sa légende, sans le « : » qui la suit.
        QString légende = LégendesComposant().value(CaseComposant::Références + c.champ);
        légende.chop(QStringLiteral(" : ").size());
        return QStringLiteral("la case « %1 »").arg(légende);
    };
    return mots;
}
