#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datastore/user_list_file.h"

struct TStudent {
  std::string StudentName;
  std::string StudentGroup;  // the subgroup
  std::string StudentClass;
};

// All students in the order of the "students" file. Every operation takes
// name, subgroup and class in this order; look-ups compare exactly and the
// first match wins. Entries are only appended or changed in place. Other copies
// of the program may change the file too: a change is made to the file as it
// is at that moment, under the data root's lock, and the list then holds what
// was written.
class TStudents {
 public:
  TStudents() = default;
  virtual ~TStudents() = default;

  // Appends the entries of the "students" file; a missing file adds none.
  void Load();
  // Takes the file's entries as they are now, with what other copies wrote.
  void Reload();

  bool Find(const std::string& n, const std::string& g, const std::string& c) const;
  // The position of this very student (name, subgroup and class together),
  // or -1: two students who share a name never stand for each other.
  std::int32_t GetId(const std::string& n, const std::string& g, const std::string& c) const;
  // A copy of the entry, or an empty record for a position out of range.
  TStudent GetById(std::int32_t Id) const;
  // The position of the first student with this name, whatever his class.
  std::int32_t GetIdByName(const std::string& n) const;

  // Appends the student unless the same three texts are already listed
  // (AlreadyListed, nothing written).
  TListChange AddAndSave(const std::string& n, const std::string& g, const std::string& c);
  // Changes every student equal to the old three texts and rewrites the file.
  // Nothing is written when the new three texts are already listed
  // (AlreadyListed) or none equals the old ones (NotListed).
  TListChange ReplaceAndSave(const std::string& oldn, const std::string& oldg,
                             const std::string& oldc, const std::string& newn,
                             const std::string& newg, const std::string& newc);
  // The same change for the student at position Id, whatever the file holds
  // for her at that moment (another copy may have changed her entry);
  // NotListed for a position the file does not hold.
  TListChange ReplaceAtAndSave(std::int32_t Id, const std::string& newn, const std::string& newg,
                               const std::string& newc);

  std::int32_t Count() const { return static_cast<std::int32_t>(List.size()); }

 private:
  // Gives the new texts to every student that chosen(position, entry) picks
  // from the list as the file holds it, as ReplaceAndSave describes.
  template <class Chosen>
  TListChange Replace(Chosen chosen, const std::string& newn, const std::string& newg,
                      const std::string& newc);

  std::vector<TStudent> List;
};
