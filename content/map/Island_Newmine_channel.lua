return import "map/Island_Newmine"
