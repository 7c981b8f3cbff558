#pragma once
// The namespace declarations a standard XML serializer puts on a record's
// root element; readers ignore them, but tools that compare files expect them.
#include "platform/data/XmlDocument.h"

namespace bc {

inline void DeclareSchemaNamespaces(XmlNode root) {
    root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.SetAttribute("xmlns:xsd", "http://www.w3.org/2001/XMLSchema");
}

}  // namespace bc
